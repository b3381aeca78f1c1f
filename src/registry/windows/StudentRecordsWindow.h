#pragma once

#include "registry/Refusal.h"
#include "registry/StudentRecords.h"
#include "ui/TaskWindow.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace korvel::registry {

// "Öğrenci İşlemleri": adds students to existing classes, one at a time or
// as a run of placeholders, and changes, moves or deletes one student.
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

protected:
    void refreshOnShow() override;

private:
    QWidget *addPage();
    QWidget *changePage();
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
};

} // namespace korvel::registry
