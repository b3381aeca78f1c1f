#pragma once

#include "exampapers/LessonRows.h"
#include "examweek/Sittings.h"

#include <QGroupBox>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace korvel::ui {
class Dialogs;
}

namespace korvel::exampapers {

// "Dersler" of the selective print: the lesson row of each chosen class
// (lesson, paper, duration, exam), listed as the print will use them.
class SelectiveLessonBox final : public QGroupBox
{
    Q_OBJECT

public:
    SelectiveLessonBox(ui::Dialogs &dialogs, const QString &title, QWidget *parent = nullptr);

    void showClasses(const QStringList &classNames);
    const LessonRows &lessons() const { return m_lessons; }

    void tickAllClasses();
    void clearAllClasses();
    void saveLesson();
    void removeChosenLesson();
    void removeAllLessons();
    // The lesson rows of a sitting of the calendar: each exam's classes with
    // its lesson and exam, on the paper and duration shown; in place of all rows.
    void useSitting(const examweek::Sitting &sitting);

private:
    void showLessons();

    ui::Dialogs &m_dialogs;
    QString m_title;
    QListWidget *m_classes;
    QPushButton *m_clearClassesButton;
    QPushButton *m_tickClassesButton;
    QComboBox *m_lesson;
    QComboBox *m_paper;
    QLineEdit *m_duration;
    QComboBox *m_lessonExam;
    QPushButton *m_saveLessonButton;
    QTreeWidget *m_lessonList;
    QPushButton *m_removeLessonButton;
    QPushButton *m_removeAllLessonsButton;
    LessonRows m_lessons;
};

} // namespace korvel::exampapers
