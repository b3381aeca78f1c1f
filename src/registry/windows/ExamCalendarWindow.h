/*
 * Window that holds the inputs for one exam next to the exam list, with separate methods to save,
 * to delete the chosen exams and to refresh.
 */
#pragma once

#include "ui/TaskWindow.h"

// Forward declarations are enough here, since the class holds just pointers to these controls.
class QComboBox;
class QDateEdit;
class QPushButton;
class QTreeWidget;

namespace korvel::registry {

// "Sınav Takvimi Oluştur": the school's list of written exams.
class ExamCalendarWindow final : public ui::TaskWindow
{
    Q_OBJECT

public:
    explicit ExamCalendarWindow(ui::Services &services, QWidget *parent = nullptr);

    void saveExam();
    void deleteChosenExams();

protected:
    void refreshOnShow() override;

private:
    void refreshExamList();

    QComboBox *m_subject;
    QDateEdit *m_date;
    QComboBox *m_hour;
    QComboBox *m_term;
    QComboBox *m_examNumber;
    QPushButton *m_saveButton;
    QTreeWidget *m_examList;
    QPushButton *m_deleteChosenButton;
    QPushButton *m_deleteAllButton;
};

} // namespace korvel::registry
