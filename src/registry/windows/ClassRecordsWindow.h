/*
 * Declares a window whose action methods take their input from controls it keeps as plain
 * pointers. The constructor sets the pointers, and the page builders place the controls in
 * layouts, whose widgets then own and delete them. The class itself therefore deletes none of
 * them.
 */
#pragma once

#include "registry/Refusal.h"
#include "ui/TaskWindow.h"

#include <QString>

// The header holds only pointers to these classes, so declaring them is enough and their full
// headers stay in the source file.
class QComboBox;
class QLineEdit;
class QPushButton;

namespace korvel::registry::classRecordsNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString level = QStringLiteral("seviye");
inline const QString branch = QStringLiteral("sube");
inline const QString studentNumber = QStringLiteral("ogr_no");
inline const QString studentName = QStringLiteral("ogr_adi");
inline const QString studentSurname = QStringLiteral("ogr_soyadi");
inline const QString studentGender = QStringLiteral("cinsiyeti");
inline const QString saveButton = QStringLiteral("kaydet");
inline const QString deleteClassList = QStringLiteral("sinif_sec");
inline const QString deleteButton = QStringLiteral("Button2");
inline const QString renameClassList = QStringLiteral("sinif_guncelle");
inline const QString newClassName = QStringLiteral("sinif_guncelle_adi");
inline const QString renameButton = QStringLiteral("Button3");
inline const QString listsClassList = QStringLiteral("listeler");

} // namespace korvel::registry::classRecordsNames

namespace korvel::registry {

// "Sınıf İşlemleri": creates a class with its first student, deletes a
// class with its students, and gives a class a new name.
class ClassRecordsWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit ClassRecordsWindow(ui::Services &services, QWidget *parent = nullptr);

    // These methods take no arguments and read the current state of the controls, so a caller must
    // fill in or choose there first.
    void saveNewClass();
    void deleteChosenClass();
    void showChosenClassName();
    void renameChosenClass();

protected:
    void refreshOnShow() override;

private:
    // Each builder returns a page without a parent, which the tab widget then owns. Call each
    // once, since a control can sit on only one page.
    QWidget *addPage();
    QWidget *deletePage();
    QWidget *renamePage();
    QWidget *listsPage();
    void refreshClassLists();
    void refuse(const Refusal &refusal);

    // Members are initialised in this order, whatever order the constructor lists them in, so keep
    // the two alike.
    QComboBox *m_level;
    QComboBox *m_branch;
    QLineEdit *m_studentNumber;
    QLineEdit *m_studentName;
    QLineEdit *m_studentSurname;
    QComboBox *m_studentGender;
    QPushButton *m_saveButton;
    QComboBox *m_deleteClassList;
    QPushButton *m_deleteButton;
    QComboBox *m_renameClassList;
    QLineEdit *m_newClassName;
    QPushButton *m_renameButton;
    QComboBox *m_listsClassList;
    QPushButton *m_listButton;
};

} // namespace korvel::registry
