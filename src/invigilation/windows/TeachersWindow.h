/*
 * Declares the teacher form and list as one task window around two pieces of state: the teachers
 * as last loaded, and the id of the one in the form. The public methods are the actions of the
 * four buttons; the private ones move data between the store, the list and the form.
 */
#pragma once

#include "invigilation/Duties.h"
#include "ui/TaskWindow.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace korvel::invigilation::teachersNames {

inline const QString teacherList = QStringLiteral("ogretmenler");
inline const QString name = QStringLiteral("ogretmen_adi");
inline const QString branch = QStringLiteral("brans");
inline const QString dutyLimit = QStringLiteral("gorev_siniri");
inline const QString exempt = QStringLiteral("gorevden_muaf");
inline const QString unavailable = QStringLiteral("giremedigi_oturumlar");
inline const QString newButton = QStringLiteral("yeni");
inline const QString saveButton = QStringLiteral("kaydet");
inline const QString deleteButton = QStringLiteral("sil");
inline const QString importButton = QStringLiteral("listeden_aktar");

} // namespace korvel::invigilation::teachersNames

namespace korvel::invigilation {

// "Öğretmenler": the teachers who invigilate, the sittings each cannot take,
// their limits; typed in or read from the school's staff list.
class TeachersWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit TeachersWindow(ui::Services &services, QWidget *parent = nullptr);

    void startNew();
    void saveChosen();
    void deleteChosen();
    void importStaffList();

protected:
    void refreshOnShow() override;

private:
    // The default of 0 selects no row, since 0 stands for a teacher not yet stored.
    void refreshTeachers(int chooseId = 0);
    void showTeacher();
    void fillUnavailable(const QList<Unavailable> &ticked);
    Teacher teacherFromControls() const;

    // A copy from the last `refreshTeachers`; the form is filled from it and a save is checked
    // against it, so it must be reloaded after each change to the store.
    QList<Teacher> m_teachers;
    int m_editing = 0; // 0: a new teacher
    QTreeWidget *m_list;
    QLineEdit *m_name;
    QComboBox *m_branch;
    QLineEdit *m_limit;
    QCheckBox *m_exempt;
    QListWidget *m_unavailable;
    QPushButton *m_newButton;
    QPushButton *m_saveButton;
    QPushButton *m_deleteButton;
    QPushButton *m_importButton;
};

} // namespace korvel::invigilation
