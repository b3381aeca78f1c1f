/*
 * Builds the window in which exams are entered, listed and deleted, along with the levels or
 * classes that sit them. The store holds the data: saving and deleting write to it and then call
 * refreshExamList, which fills the table again from what is stored. Showing the window also renews
 * the tick lists, keeping the user's ticks. Table rows carry no key, so a deletion describes its
 * exams by the texts in their cells.
 */
#include "examweek/windows/ExamCalendarWindow.h"

#include "examweek/ExamCalendar.h"
#include "examweek/ExamTakers.h"
#include "registry/ClassNames.h"
#include "ui/CheckList.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::examweek {

namespace {

// The order must match the header labels and the texts given to the rows, since deleteChosenExams
// reads cells by these values. The last name is also that of a type, which is why the type is
// written examweek::Takers here.
enum Column { Subject, Date, Hour, Term, Number, Takers };

// Shows the classes only when no level was chosen, the same precedence that saveExam applies.
QString takersText(const examweek::Takers &takers)
{
    return (takers.levels.isEmpty() ? takers.classes : takers.levels).join(u", "_s);
}

QDateEdit *datePicker(const QString &objectName)
{
    // This date is only a starting value; the constructor sets the picker to today.
    auto *picker = new QDateEdit(QDate(2013, 10, 23));
    picker->setObjectName(objectName);
    picker->setCalendarPopup(true);
    return picker;
}

} // namespace

// The controls are created without a parent. Adding them to layouts that end up in the window's
// own layout makes the window their parent, so it deletes them.
ExamCalendarWindow::ExamCalendarWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Sınav Takvimi Oluştur"_s, parent)
    , m_subject(ui::editableList(examCalendarNames::subject, subjectItems()))
    , m_date(datePicker(examCalendarNames::date))
    , m_hour(ui::editableList(examCalendarNames::hour, lessonHourItems()))
    , m_term(ui::editableList(examCalendarNames::term, termItems()))
    , m_examNumber(ui::editableList(examCalendarNames::examNumber, examNumberItems()))
    , m_saveButton(ui::button(examCalendarNames::saveButton, u"Kaydet"_s))
    , m_levels(ui::checkList(examCalendarNames::levels))
    , m_classes(ui::checkList(examCalendarNames::classes))
    , m_examList(new QTreeWidget)
    , m_deleteChosenButton(ui::button(examCalendarNames::deleteChosenButton, u"Seçili Olanı Sil"_s))
    , m_deleteAllButton(ui::button(u"hepsini_sil"_s, u"Hepsini Sil"_s))
{
    setKeyboardTargets(m_saveButton, m_subject);
    m_date->setDate(services.today());
    auto *inputs = new QGridLayout;
    const QList<std::pair<QString, QWidget *>> fields = {{u"Dersin Adı"_s, m_subject}, {u"Sınav Tarihi"_s, m_date},
        {u"Sınav Saati"_s, m_hour}, {u"Dönem"_s, m_term}, {u"Sınav No"_s, m_examNumber}};
    // Each pair takes one grid column, label in row 0 and control in row 1, so a new field needs
    // only a new pair.
    for (int column = 0; column < fields.size(); ++column) {
        auto *label = new QLabel(fields[column].first);
        // The buddy link ties the label to its control for keyboard focus and accessibility.
        label->setBuddy(fields[column].second);
        inputs->addWidget(label, 0, column);
        inputs->addWidget(fields[column].second, 1, column);
    }
    // The five fields fill columns 0 to 4, so the button lands in column 5, beside the controls.
    inputs->addWidget(m_saveButton, 1, int(fields.size()));

    m_examList->setObjectName(examCalendarNames::examList);
    m_examList->setAccessibleName(u"Sınavlar"_s);
    QFont listFont(u"Tahoma"_s);
    listFont.setPixelSize(13);
    m_examList->setFont(listFont);
    m_examList->setHeaderLabels(
        {u"Dersin Adı"_s, u"S. Tarih"_s, u"S. Saati"_s, u"Dönem"_s, u"Sınav No"_s, u"Sınava Girenler"_s});
    m_examList->setRootIsDecorated(false);
    // Several rows can be selected, and a click anywhere selects the whole row; deleteChosenExams
    // relies on both.
    m_examList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_examList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_examList->header()->setSectionResizeMode(Subject, QHeaderView::Stretch);

    // Whole levels, or single classes where no level is ticked.
    auto *takers = new QGridLayout;
    takers->addWidget(ui::labelFor(u"Sınava Giren Düzeyler"_s, m_levels), 0, 0);
    takers->addWidget(ui::labelFor(u"Ya da Sınava Giren Sınıflar"_s, m_classes), 0, 1);
    takers->addWidget(m_levels, 1, 0);
    takers->addWidget(m_classes, 1, 1);
    // The limited height of both tick lists leaves the spare room to the exam table, which is the
    // one widget with a stretch factor.
    m_levels->setMaximumHeight(110);
    m_classes->setMaximumHeight(110);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addLayout(takers);
    layout->addWidget(m_examList, 1);
    layout->addWidget(m_deleteChosenButton);
    layout->addWidget(m_deleteAllButton);
    resize(760, 600);

    onClick(m_saveButton, &ExamCalendarWindow::saveExam);
    onClick(m_deleteChosenButton, &ExamCalendarWindow::deleteChosenExams);
}

// Classes may have changed while the window was hidden, so both tick lists are built anew. Ticks
// are carried over by text: one whose level or class is gone is dropped.
void ExamCalendarWindow::refreshOnShow()
{
    const QStringList classes = registry::classNamesWithoutEmptyName(store());
    // Must be read before the lists are filled again, as the new entries replace the ticked ones.
    const QStringList levelsTicked = ui::tickedEntries(m_levels);
    const QStringList classesTicked = ui::tickedEntries(m_classes);
    ui::fillCheckList(m_levels, levelsOf(classes));
    QStringList realClasses = classes;
    // Placeholder classes sit no exam, so they are not offered for ticking.
    realClasses.removeIf(isPlaceholderClass);
    ui::fillCheckList(m_classes, realClasses);
    for (auto [list, ticked] : {std::pair{m_levels, levelsTicked}, std::pair{m_classes, classesTicked}}) {
        for (int i = 0; i < list->count(); ++i) {
            if (ticked.contains(list->item(i)->text()))
                list->item(i)->setCheckState(Qt::Checked);
        }
    }
    refreshExamList();
}

// The tree owns its items: clear deletes the old ones, and the constructor call below adds each
// new one to the tree. Clearing also drops the selection.
void ExamCalendarWindow::refreshExamList()
{
    m_examList->clear();
    const QList<Exam> exams = allExams(store());
    // takers[i] belongs to exams[i], so both must come from the same list of exams.
    const QList<examweek::Takers> takers = takersOf(store(), exams);
    for (qsizetype i = 0; i < exams.size(); ++i) {
        const Exam &exam = exams[i];
        new QTreeWidgetItem(
            m_examList, {exam.subject, exam.date, exam.hour, exam.term, exam.examNumber, takersText(takers[i])});
    }
}

// Stores the form's current values as a new exam and shows it in the table. The form and the ticks
// are left as they are, ready for the next entry.
void ExamCalendarWindow::saveExam()
{
    const QStringList levels = ui::tickedEntries(m_levels);
    // Ticked levels win: with level 9 and class 10/A both ticked, only level 9 is stored and the
    // class list is passed empty.
    addExamWithTakers(store(),
        {m_subject->currentText(), registry::examDate(m_date->date()), m_hour->currentText(), m_term->currentText(),
            m_examNumber->currentText()},
        {levels, levels.isEmpty() ? ui::tickedEntries(m_classes) : QStringList()});
    refreshExamList();
}

void ExamCalendarWindow::deleteChosenExams()
{
    // Asked before the selection is read; on refusal the table and the store stay untouched.
    if (!ask(ui::Title(u"Sınavlar"_s), u"SINAV Silme İşlemine Devam Edilsin mi?"_s)) {
        message(u"İşlem İptal Edildi."_s);
        return;
    }
    // Rebuilds each selected exam from its first five cells, in table order. These texts must stay
    // exactly as stored, so formatting a cell for display would break the match with the stored
    // exam. With nothing selected the list stays empty.
    QList<Exam> chosen;
    for (int row = 0; row < m_examList->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = m_examList->topLevelItem(row);
        if (item->isSelected())
            chosen.append(
                {item->text(Subject), item->text(Date), item->text(Hour), item->text(Term), item->text(Number)});
    }
    deleteExams(store(), chosen);
    refreshExamList();
}

} // namespace korvel::examweek
