#pragma once

#include "registry/Refusal.h"
#include "registry/StudentArrangements.h"
#include "registry/StudentRecords.h"
#include "ui/TaskWindow.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace korvel::registry::studentRecordsNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString newStudentClass = QStringLiteral("sinif");
inline const QString studentNumber = QStringLiteral("ogr_no");
inline const QString studentName = QStringLiteral("ogr_adi");
inline const QString studentSurname = QStringLiteral("ogr_soyadi");
inline const QString studentGender = QStringLiteral("cinsiyeti");
inline const QString saveButton = QStringLiteral("kaydet");
inline const QString placeholderClass = QStringLiteral("sinif_1");
inline const QString placeholderCount = QStringLiteral("adet");
inline const QString firstPlaceholderNumber = QStringLiteral("bas_okul_no");
inline const QString placeholderSaveButton = QStringLiteral("Button1");
inline const QString chosenClass = QStringLiteral("sinif_sec");
inline const QString chosenNumber = QStringLiteral("ogr_no_sec");
inline const QString changedClass = QStringLiteral("sinifi");
inline const QString changedNumber = QStringLiteral("ogr_nosu");
inline const QString changedName = QStringLiteral("adi");
inline const QString changedSurname = QStringLiteral("soyadi");
inline const QString changedGender = QStringLiteral("cinsiyet");
inline const QString updateButton = QStringLiteral("guncelle");
inline const QString deleteButton = QStringLiteral("sil");
inline const QString arrangedClass = QStringLiteral("duzenleme_sinif");
inline const QString arrangedNumber = QStringLiteral("duzenleme_ogr_no");
inline const QString arrangedHall = QStringLiteral("duzenleme_salon");
inline const QString groundFloor = QStringLiteral("zemin_kat");
inline const QString frontRow = QStringLiteral("on_sira");
inline const QString nearDoor = QStringLiteral("kapiya_yakin");
inline const QString ownHall = QStringLiteral("ayri_salon");
inline const QString apartFrom = QStringLiteral("yaninda_oturmasin");
inline const QString saveArrangementButton = QStringLiteral("duzenleme_kaydet");
inline const QString arrangedListButton = QStringLiteral("duzenleme_listesi");

} // namespace korvel::registry::studentRecordsNames

namespace korvel::registry {

// "Öğrenci İşlemleri": adds students to existing classes, one at a time or
// as a run of placeholders, and changes, moves or deletes one student; on
// "Özel Düzenleme", where a student must (or must not) sit.
class StudentRecordsWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit StudentRecordsWindow(ui::Services &services, QWidget *parent = nullptr);

    void saveNewStudent();
    void savePlaceholders();
    void listChosenClassNumbers();
    void showChosenStudent();
    void updateChosenStudent();
    void deleteChosenStudent();
    void listArrangedClassNumbers();
    void showArrangement();
    void saveChosenArrangement();

signals:
    // "Özel Düzenlemeli Öğrenciler": the list of every arranged student.
    void arrangedStudentsAsked();

protected:
    void refreshOnShow() override;

private:
    QWidget *addPage();
    QWidget *changePage();
    QWidget *arrangementPage();
    void refreshClassLists();
    void fillChosenStudentBoxes();
    // The student chosen in the number list, as it was listed.
    std::optional<ListedStudent> chosenStudent() const;
    void refuse(const Refusal &refusal, QLineEdit *numberBox);

    QComboBox *m_newStudentClass;
    QLineEdit *m_studentNumber;
    QLineEdit *m_studentName;
    QLineEdit *m_studentSurname;
    QComboBox *m_studentGender;
    QPushButton *m_saveButton;
    QComboBox *m_placeholderClass;
    QLineEdit *m_placeholderCount;
    QLineEdit *m_firstPlaceholderNumber;
    QPushButton *m_placeholderSaveButton;
    QComboBox *m_chosenClass;
    QComboBox *m_chosenNumber;
    // The chosen student as last read: a save over a newer record is refused.
    std::optional<Student> m_shownStudent;
    QComboBox *m_changedClass;
    QLineEdit *m_changedNumber;
    QLineEdit *m_changedName;
    QLineEdit *m_changedSurname;
    QComboBox *m_changedGender;
    QPushButton *m_updateButton;
    QPushButton *m_deleteButton;
    // The rows behind the number list's entries, in its order.
    QList<ListedStudent> m_listed;
    QComboBox *m_arrangedClass;
    QComboBox *m_arrangedNumber;
    QList<ListedStudent> m_arrangedListed;
    QComboBox *m_arrangedHall;
    QCheckBox *m_groundFloor;
    QCheckBox *m_frontRow;
    QCheckBox *m_nearDoor;
    QCheckBox *m_ownHall;
    QLineEdit *m_apartFrom;
    QPushButton *m_saveArrangementButton;
    QPushButton *m_arrangedListButton;
};

} // namespace korvel::registry
