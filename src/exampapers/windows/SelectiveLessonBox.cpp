/*
 * Keeps the lesson rows used for the papers: one form's lesson, paper, exam and duration are given
 * to the ticked classes, or a whole sitting replaces the rows. m_lessons is the real list and the
 * tree only its picture: each change goes to m_lessons first, then showLessons() redraws the tree
 * in the same order. Readers get the rows by reference through lessons(), so they see the current
 * state without a signal.
 */
#include "exampapers/windows/SelectiveLessonBox.h"

#include "exampapers/SittingLessons.h"
#include "exampapers/windows/ExamPaperControls.h"
#include "exampapers/windows/SelectiveExamPapersNames.h"
#include "prints/SchoolYear.h"
#include "ui/CheckList.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace korvel::exampapers {

SelectiveLessonBox::SelectiveLessonBox(ui::Dialogs &dialogs, const QString &title, QWidget *parent)
    : QGroupBox(u"Dersler"_s, parent)
    , m_dialogs(dialogs)
    , m_title(title)
    , m_classes(ui::checkList(selectiveExamPapersNames::classes))
    , m_clearClassesButton(ui::button(u"hepsini_temizle"_s, u"Temizle"_s))
    , m_tickClassesButton(ui::button(selectiveExamPapersNames::tickClassesButton, u"Hepsini Seç"_s))
    , m_lesson(ui::editableList(selectiveExamPapersNames::lesson, selectiveLessonItems()))
    , m_paper(ui::fixedList(selectiveExamPapersNames::paper, lessonPaperItems()))
    , m_duration(ui::textBox(selectiveExamPapersNames::duration))
    , m_lessonExam(ui::fixedList(selectiveExamPapersNames::lessonExam, prints::examItems()))
    , m_saveLessonButton(ui::button(selectiveExamPapersNames::saveLessonButton, u"Ders Kaydet"_s))
    , m_lessonList(ui::columnList(
          selectiveExamPapersNames::lessonList, {u"Sınıf"_s, u"Ders"_s, u"Kağıt"_s, u"Yazılı No"_s, u"Süre"_s}))
    , m_removeLessonButton(ui::button(selectiveExamPapersNames::removeLessonButton, u"Seçili Olanı Sil"_s))
    , m_removeAllLessonsButton(ui::button(selectiveExamPapersNames::removeAllLessonsButton, u"Hepsini Sil"_s))
{
    // useSitting() takes its duration from this box too, so this text also reaches the rows of a
    // sitting unless the user edits it.
    m_duration->setText(u"40 dk"_s);
    m_lessonList->setMinimumHeight(60);
    m_classes->setMaximumHeight(80);

    auto *form = new QFormLayout(this);
    form->addRow(u"Geçerli Olduğu Sınıflar"_s, m_classes);
    form->addRow(ui::rowOf({m_tickClassesButton, m_clearClassesButton}));
    form->addRow(u"Ders"_s, m_lesson);
    form->addRow(u"Kağıt"_s, m_paper);
    form->addRow(u"Süre"_s, m_duration);
    form->addRow(u"Yazılı No"_s, m_lessonExam);
    form->addRow(ui::rowOf({m_saveLessonButton}));
    form->addRow(m_lessonList);
    form->addRow(ui::rowOf({m_removeLessonButton, m_removeAllLessonsButton}));

    ui::guardClicks(m_dialogs, m_tickClassesButton, this, [this] { tickAllClasses(); });
    ui::guardClicks(m_dialogs, m_clearClassesButton, this, [this] { clearAllClasses(); });
    ui::guardClicks(m_dialogs, m_saveLessonButton, this, [this] { saveLesson(); });
    ui::guardClicks(m_dialogs, m_removeLessonButton, this, [this] { removeChosenLesson(); });
    ui::guardClicks(m_dialogs, m_removeAllLessonsButton, this, [this] { removeAllLessons(); });
}

// Refills the choice of classes only; saved lesson rows are untouched.
void SelectiveLessonBox::showClasses(const QStringList &classNames)
{
    ui::fillCheckList(m_classes, classNames);
}

void SelectiveLessonBox::tickAllClasses()
{
    ui::tickAll(m_classes);
}

void SelectiveLessonBox::clearAllClasses()
{
    for (int i = 0; i < m_classes->count(); ++i)
        m_classes->item(i)->setCheckState(Qt::Unchecked);
}

void SelectiveLessonBox::saveLesson()
{
    // The form's values are shared by all ticked classes, and add() returns the class names it did
    // not take.
    const QStringList refused = m_lessons.add(ui::tickedEntries(m_classes), m_lesson->currentText(),
        m_paper->currentText(), m_lessonExam->currentText(), m_duration->text());
    // Drawn before the messages, so the list is already up to date while they are open. Two
    // refused classes give two messages in turn.
    showLessons();
    for (const QString &className : refused)
        m_dialogs.message(window(), ui::Title(m_title), alreadyListedMessage(className));
}

void SelectiveLessonBox::removeChosenLesson()
{
    QTreeWidgetItem *item = m_lessonList->currentItem();
    // The current item need not be highlighted; without the second test a click could remove a row
    // the user doesn't see as chosen.
    if (!item || !item->isSelected())
        return;
    // The tree position serves as the row number in m_lessons, which holds because showLessons()
    // adds the items in row order.
    m_lessons.remove(m_lessonList->indexOfTopLevelItem(item));
    showLessons();
}

void SelectiveLessonBox::removeAllLessons()
{
    m_lessons.clear();
    showLessons();
}

void SelectiveLessonBox::useSitting(const examweek::Sitting &sitting)
{
    m_lessons.clear();
    for (const examweek::SittingExam &exam : sitting.exams) {
        // Classes, lesson and exam come from the sitting, paper and duration from the controls as
        // they stand. An exam with three classes passes all three in one call.
        m_lessons.add(
            exam.classes, paperLesson(exam.exam), m_paper->currentText(), examItemOf(exam.exam), m_duration->text());
    }
    showLessons();
}

// Rebuilds the whole tree, which also drops the highlight: after a removal, another row must be
// selected before the next one can be removed.
void SelectiveLessonBox::showLessons()
{
    m_lessonList->clear();
    for (const LessonRow &lesson : m_lessons.rows()) {
        // The order of the values must match the column captions set in the constructor.
        m_lessonList->addTopLevelItem(new QTreeWidgetItem(
            QStringList{lesson.className, lesson.lesson, lesson.paper, lesson.exam, lesson.duration}));
    }
}

} // namespace korvel::exampapers
