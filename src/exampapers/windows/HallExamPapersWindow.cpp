/*
 * Lays out the window that prints exam papers hall by hall and turns its controls into print jobs.
 * Showing the window refills its lists from the store; choosing a distribution, or a sitting that
 * names one, refills the halls. The print button then gathers the choices, reads one batch of
 * papers per ticked hall and hands the jobs to the runner. The distribution combo box is the state
 * these steps share, and an index of -1 in it means that none is chosen.
 */
#include "exampapers/windows/HallExamPapersWindow.h"

#include "distribution/DistributionRows.h"
#include "exampapers/HallPapers.h"
#include "exampapers/PaperJob.h"
#include "exampapers/SittingLessons.h"
#include "exampapers/windows/SittingChooser.h"
#include "registry/ClassName.h"
#include "report/Printers.h"
#include "ui/CheckList.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::exampapers {

namespace {

const QString title = u"Yazılı Kağıdı Yazdır"_s;
// Used both for the note beside the printer list and for the message shown when printing is tried
// without a choice, so the two cannot differ.
const QString noDefaultPrinter
    = u"Sistemde varsayılan yazıcı tanımlı değil. Kağıtların gideceği yazıcıyı aşağıdan seçin."_s;

// The constructor selects entry i in row i, so the order here has to follow
// registry::schoolGrades.
QStringList levelCaptionItems()
{
    return {u"9. Sınıflar"_s, u"10. Sınıflar"_s, u"11. Sınıflar"_s, u"12. Sınıflar"_s};
}

} // namespace

// Members are initialised in the order the header declares them, not in the order written here.
// m_printerLabel is built from m_printer and m_runner is given m_report, so each has to stay
// declared after the one it uses.
HallExamPapersWindow::HallExamPapersWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, title, parent)
    , m_header(makeExamPaperHeader(true))
    , m_distribution(ui::fixedList(hallExamPapersNames::distribution, {}))
    , m_halls(ui::checkList(hallExamPapersNames::halls))
    , m_tickAllButton(ui::button(hallExamPapersNames::tickAllButton, u"Tümünü Seç"_s))
    , m_paper({u"Solda"_s, u"Sağda"_s}, u"Sağda"_s, true)
    , m_printerNote(ui::label(hallExamPapersNames::printerNote, noDefaultPrinter))
    , m_printer(ui::fixedList(hallExamPapersNames::printer, {}))
    , m_printerLabel(ui::labelFor(u"Yazıcı"_s, m_printer))
    , m_printButton(ui::button(hallExamPapersNames::printButton, u"Yazdır"_s))
    , m_runner(services, m_report, this, title)
    , m_sitting(new SittingChooser(this))
{
    m_printerNote->setWordWrap(true);
    m_printerNote->setStyleSheet(u"color: #a40000;"_s);
    setKeyboardTargets(m_printButton, nullptr);
    m_distribution->setCurrentIndex(-1);

    auto *lessonGrid = new QGridLayout;
    // Row i belongs to registry::schoolGrades[i]. printHallPapers() and useSitting() index
    // m_lessons the same way, so the rows cannot be reordered here alone. Only the last row, i ==
    // 3, takes its lessons from hallLessonItemsOfLevel12().
    for (int i = 0; i < 4; ++i) {
        m_levelCaptions[i]
            = ui::fixedList(hallExamPapersNames::levelCaption(registry::schoolGrades[i]), levelCaptionItems());
        m_levelCaptions[i]->setCurrentIndex(i);
        m_lessons[i] = ui::fixedList(hallExamPapersNames::lesson(registry::schoolGrades[i]),
            i == 3 ? hallLessonItemsOfLevel12() : hallLessonItems());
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
    hallForm->addRow(m_sitting->label(), m_sitting->list());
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

    // The printer choice shares the row of "Yazdır", so the window grows no taller for it.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_printerNote, 2);
    buttons->addWidget(m_printerLabel);
    buttons->addWidget(m_printer, 1);
    buttons->addStretch();
    buttons->addWidget(m_printButton);
    // Hidden until listPrinters() finds that a choice is needed. The casts give the braced list a
    // single element type, without which the loop would not compile.
    for (QWidget *widget : {static_cast<QWidget *>(m_printerNote), static_cast<QWidget *>(m_printer),
             static_cast<QWidget *>(m_printerLabel)})
        widget->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    layout->addWidget(ui::statusBar());
    // A height of 0 is less than the layout needs, so the window opens at the smallest height the
    // layout allows.
    resize(900, 0);

    // `activated` is emitted only when the user picks an entry, not on setCurrentIndex(). Code
    // that sets the distribution itself, as refreshOnShow() and useSitting() do, therefore has to
    // call listDistributionHalls() afterwards.
    connect(m_distribution, &QComboBox::activated, this, [this] { guarded([this] { listDistributionHalls(); }); });
    onClick(m_tickAllButton, &HallExamPapersWindow::tickAllHalls);
    onClick(m_paper.chooseLogoButton, &HallExamPapersWindow::chooseLogo);
    onClick(m_printButton, &HallExamPapersWindow::printHallPapers);
    connect(m_sitting, &SittingChooser::sittingChosen, this, [this] { guarded([this] { useSitting(); }); });
}

void HallExamPapersWindow::refreshOnShow()
{
    m_distribution->clear();
    m_distribution->addItems(distribution::distributionNames(store(), distribution::ListOrder::AsStored));
    // Adding items to an empty combo box selects the first one. Going back to -1 keeps a
    // distribution from being printed that the user never chose.
    m_distribution->setCurrentIndex(-1);
    listDistributionHalls();
    m_header.fill(services());
    m_sitting->fill(store());
    listPrinters();
}

void HallExamPapersWindow::listPrinters()
{
    // The choice is offered only where it is needed: printers, but no default.
    const QList<report::PrinterInfo> printers = services().printers.installed();
    const bool choose = !printers.isEmpty() && services().printers.defaultPrinter().isEmpty();
    const QString kept = m_printer->currentText();
    m_printer->clear();
    for (const report::PrinterInfo &printer : printers)
        m_printer->addItem(printer.name);
    // findText() gives -1 when the kept printer is gone or none was chosen. That also undoes the
    // selection made by adding the first item, so the user has to pick a printer instead of
    // getting whichever is listed first.
    m_printer->setCurrentIndex(m_printer->findText(kept));
    for (QWidget *widget : {static_cast<QWidget *>(m_printerNote), static_cast<QWidget *>(m_printer),
             static_cast<QWidget *>(m_printerLabel)})
        widget->setVisible(choose);
}

// Asks for the printers afresh at each print, since they can change while the window is open. With
// none installed the run is refused; with a default, `printer` is left empty and the list is
// ignored; without a default, an entry of the list has to be selected.
bool HallExamPapersWindow::choosePrinter(QString &printer)
{
    if (services().printers.installed().isEmpty()) {
        message(ui::Title(title),
            u"Bu bilgisayarda kurulu yazıcı yok; hiçbir kağıt yazdırılmadı. Bir yazıcı kurup yeniden deneyin."_s);
        return false;
    }
    if (!services().printers.defaultPrinter().isEmpty()) {
        printer.clear();
        return true;
    }
    if (m_printer->currentIndex() < 0) {
        // The default may have gone since the window was shown, with the list still hidden.
        // Refilling first makes the note and the list visible before the message points to them.
        listPrinters();
        message(ui::Title(title), noDefaultPrinter);
        return false;
    }
    printer = m_printer->currentText();
    return true;
}

// The user's choice, refreshOnShow() and useSitting() all end here, so the halls follow the
// distribution however it was set.
void HallExamPapersWindow::listDistributionHalls()
{
    const QString distribution = m_distribution->currentIndex() < 0 ? QString() : m_distribution->currentText();
    ui::fillCheckList(m_halls, distribution::hallsOf(store(), distribution, distribution::ListOrder::AsStored));
}

void HallExamPapersWindow::tickAllHalls()
{
    ui::tickAll(m_halls);
}

void HallExamPapersWindow::chooseLogo()
{
    m_paper.chooseLogo(dialogs(), this);
}

void HallExamPapersWindow::printHallPapers()
{
    // Settled first, so that no papers are read from the store for a run that has no printer.
    QString printer;
    if (!choosePrinter(printer))
        return;
    HallPrintChoices choices;
    choices.distribution = m_distribution->currentText();
    choices.exam = {m_header.term->currentText(), m_header.exam->currentText(), m_header.examNumber->currentText()};
    for (int i = 0; i < 4; ++i)
        choices.lessons[i] = m_lessons[i]->currentText();
    choices.header = paperHeaderFrom(m_header, m_paper.logoPicture);

    // The rows are read here, on the window's thread, which owns the store's connection.
    const QuestionTree tree(services().dataFolder);
    QList<HallJob> jobs;
    // A hall without papers gives no job: with three halls ticked and one of them empty, two jobs
    // are sent. The batch is moved into its job and must not be used after that.
    for (const QString &hall : ui::tickedEntries(m_halls)) {
        PaperBatch batch = hallPapers(store(), tree, choices, hall);
        if (!batch.papers.isEmpty())
            jobs.append({hall, printer, std::move(batch)});
    }
    if (jobs.isEmpty())
        return;
    m_runner.run(jobs, choices.distribution);
}

// chosen() is dereferenced at once, so a sitting has to be chosen before this is called.
void HallExamPapersWindow::useSitting()
{
    const examweek::Sitting &sitting = *m_sitting->chosen();
    for (int i = 0; i < 4; ++i) {
        // A level without an exam in this sitting keeps the lesson its row already shows.
        if (const examweek::SittingExam *exam = examOfLevel(sitting, QString::number(registry::schoolGrades[i])))
            chooseOrAdd(m_lessons[i], paperLesson(exam->exam));
    }
    // Problems are collected and shown in one box at the end, after every control has been set.
    QStringList told;
    if (const QString problems = m_sitting->fillHeader(m_header); !problems.isEmpty())
        told << problems;
    // findText() gives -1 for a distribution that is not in the list. This clears the earlier
    // choice, so the halls of another distribution do not stay on offer, and the test below tells
    // the user why.
    m_distribution->setCurrentIndex(m_distribution->findText(sitting.distributionName()));
    listDistributionHalls();
    if (m_distribution->currentIndex() < 0)
        told << u"\"%1\" oturumu henüz dağıtılmadı: önce \"Sınav Haftası\" penceresinde dağıtın."_s.arg(sitting.when());
    if (!told.isEmpty())
        message(ui::Title(title), told.join(u'\n'));
}

} // namespace korvel::exampapers
