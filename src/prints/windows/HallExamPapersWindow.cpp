/*
 * Prints the exam papers of the ticked halls of a distribution straight to the printer, with one
 * lesson chosen for each of four levels. Choosing a distribution refills the hall checklist.
 * printHallPapers() reads the controls once, then for each ticked hall makes the papers, prepares
 * their sheets, prints them and logs the print. Notices are gathered on the way and shown together
 * at the end.
 */
#include "prints/windows/HallExamPapersWindow.h"

#include "prints/DistributionRows.h"
#include "prints/HallPapers.h"
#include "prints/PaperJob.h"
#include "prints/PrintLog.h"
#include "prints/windows/CheckList.h"
#include "report/Printers.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {

const QString title = u"Yazılı Kağıdı Yazdır"_s;

QStringList levelCaptionItems()
{
    return {u"9. Sınıflar"_s, u"10. Sınıflar"_s, u"11. Sınıflar"_s, u"12. Sınıflar"_s};
}

} // namespace

HallExamPapersWindow::HallExamPapersWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, title, parent)
    , m_header(makeExamPaperHeader(true))
    , m_distribution(ui::fixedList(u"dagitim"_s, {}))
    , m_halls(checkList(u"salon"_s))
    , m_tickAllButton(ui::button(u"Button3"_s, u"Tümünü Seç"_s))
    , m_paper({u"Solda"_s, u"Sağda"_s}, u"Sağda"_s, true)
    , m_printButton(ui::button(u"Button1"_s, u"Yazdır"_s))
{
    setKeyboardTargets(m_printButton, nullptr);
    m_distribution->setCurrentIndex(-1);

    auto *lessonGrid = new QGridLayout;
    const QStringList levels{u"9"_s, u"10"_s, u"11"_s, u"12"_s};
    // One row for each level, with object names built from it, so row 0 has sinif_9 and ders_9.
    // The row number is also the index under which printHallPapers() reads the lesson.
    for (int i = 0; i < 4; ++i) {
        m_levelCaptions[i] = ui::fixedList(u"sinif_"_s + levels[i], levelCaptionItems());
        // Each caption list offers all four levels and starts on its own: row 2 on the 11th.
        m_levelCaptions[i]->setCurrentIndex(i);
        // Row 3 is level 12, which has its own list of lessons.
        m_lessons[i] = ui::fixedList(u"ders_"_s + levels[i], i == 3 ? hallLessonItemsOfLevel12() : hallLessonItems());
        lessonGrid->addWidget(ui::labelFor(u"Sınıf"_s, m_levelCaptions[i]), i, 0);
        lessonGrid->addWidget(m_levelCaptions[i], i, 1);
        lessonGrid->addWidget(ui::labelFor(u"Ders"_s, m_lessons[i]), i, 2);
        lessonGrid->addWidget(m_lessons[i], i, 3, 1, 1);
    }
    lessonGrid->setColumnStretch(3, 1);
    auto *lessonBox = new QGroupBox(u"Dersler"_s);
    lessonBox->setLayout(lessonGrid);

    // Halls on the left, the paper's header and lessons on the right: stacked,
    // the window would be taller than a 1366 x 768 screen leaves below the ribbon.
    auto *hallForm = new QFormLayout;
    hallForm->addRow(u"Dağıtım Adı"_s, m_distribution);
    hallForm->addRow(u"Salon"_s, m_halls);
    hallForm->addRow(QString(), m_tickAllButton);

    auto *headerForm = new QFormLayout;
    headerForm->addRow(u"Sene"_s, m_header.schoolYear);
    headerForm->addRow(u"Okul Adı"_s, m_header.schoolName);
    headerForm->addRow(u"Dönem"_s, m_header.term);
    headerForm->addRow(u"Yazılı No"_s, m_header.exam);
    headerForm->addRow(u"Sınav No"_s, m_header.examNumber);
    headerForm->addRow(u"Sınav Tarihi"_s, m_header.examDate);
    m_paper.addRows(headerForm, m_header);

    auto *right = new QVBoxLayout;
    right->addLayout(headerForm);
    right->addWidget(lessonBox);
    right->addStretch();

    auto *columns = new QHBoxLayout;
    columns->addLayout(hallForm, 2);
    columns->addLayout(right, 3);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_printButton);

    // Takes over the widgets of the nested layouts too: they become children of this window and
    // are deleted with it.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    layout->addWidget(ui::statusBar());
    resize(900, 0);

    // Fires on the user's choice only, which is why refreshOnShow() has to call
    // listDistributionHalls() itself.
    connect(m_distribution, &QComboBox::activated, this, [this] { guarded([this] { listDistributionHalls(); }); });
    onClick(m_tickAllButton, &HallExamPapersWindow::tickAllHalls);
    onClick(m_paper.chooseLogoButton, &HallExamPapersWindow::chooseLogo);
    onClick(m_printButton, &HallExamPapersWindow::printHallPapers);
}

void HallExamPapersWindow::refreshOnShow()
{
    m_distribution->clear();
    m_distribution->addItems(distributionNames(store(), ListOrder::AsStored));
    m_distribution->setCurrentIndex(-1);
    // Run with nothing selected, so the checklist is refilled for an empty name and drops the
    // halls of the distribution chosen before.
    listDistributionHalls();
    m_header.fill(services());
}

void HallExamPapersWindow::listDistributionHalls()
{
    const QString distribution = m_distribution->currentIndex() < 0 ? QString() : m_distribution->currentText();
    fillCheckList(m_halls, hallsOf(store(), distribution, ListOrder::AsStored));
}

void HallExamPapersWindow::tickAllHalls()
{
    tickAll(m_halls);
}

void HallExamPapersWindow::chooseLogo()
{
    m_paper.chooseLogo(dialogs(), this);
}

// The choices are read once before the loop, so every hall is printed with the same lessons and
// header.
void HallExamPapersWindow::printHallPapers()
{
    HallPrintChoices choices;
    choices.distribution = m_distribution->currentText();
    choices.exam = {m_header.term->currentText(), m_header.exam->currentText(), m_header.examNumber->currentText()};
    // Lessons go by row: index 0 is level 9 and index 3 is level 12.
    for (int i = 0; i < 4; ++i)
        choices.lessons[i] = m_lessons[i]->currentText();
    choices.header = paperHeaderFrom(m_header, m_paper.logoPicture);

    // Made once and shared by all halls of the run.
    const QuestionTree tree(services().dataFolder);
    QStringList notices;
    for (const QString &hall : tickedEntries(m_halls)) {
        // A hall without papers is skipped whole: it is neither printed nor logged, and its
        // notices are not gathered either.
        const PaperBatch batch = hallPapers(store(), tree, choices, hall);
        if (batch.papers.isEmpty())
            continue;
        // m_report is used again for each hall, so a hall's sheets have to be printed before the
        // next hall is prepared.
        const PaperSheets sheets = preparePapers(m_report, services().programFolder, batch.papers);
        printPapers(sheets.prepared, services().printers, {}, title + u" - "_s + hall);
        // Logged after the print call, one entry for each hall, under the same title as the print
        // job.
        logPrint(store(), {PrintKind::ExamPapers, choices.distribution, {hall}, services().printers.defaultPrinter(), title + u" - "_s + hall, {}});
        // The same notice can come from several halls; it is kept once, in the order first met.
        // With notices A, B from one hall and B, C from the next, the message lists A, B, C.
        for (const QString &notice : batch.notices + sheets.notices) {
            if (!notices.contains(notice))
                notices.append(notice);
        }
    }
    // Shown after the last hall, so no message interrupts the printing; without notices the run
    // ends silently.
    if (!notices.isEmpty())
        message(notices.join(u'\n'), title);
}

} // namespace korvel::prints
