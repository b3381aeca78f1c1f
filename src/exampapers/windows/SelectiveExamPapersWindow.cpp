/*
 * Builds the window that prints exam papers for chosen seats, and turns its controls into print
 * jobs or a PDF preview. Choosing a distribution fills the hall list; choosing a hall loads its
 * seats into m_selection, and the student tree mirrors those rows by index. Ticks made by hand go
 * from the tree into m_selection, while the buttons change m_selection first and showSelection()
 * then writes it back to the tree and the captions. The print buttons share print(), which gathers
 * jobs hall by hall and hands them to m_runner in one call. Runs over several halls move the hall
 * list on screen, because a job is built from the hall and printer shown at that moment.
 */
#include "exampapers/windows/SelectiveExamPapersWindow.h"

#include "distribution/DistributionRows.h"
#include "exampapers/PaperJob.h"
#include "exampapers/PaperPdfExport.h"
#include "exampapers/PrinterRotation.h"
#include "exampapers/windows/ExamPaperControls.h"
#include "exampapers/windows/SelectiveLessonBox.h"
#include "exampapers/windows/SelectiveNumberBox.h"
#include "exampapers/windows/SittingChooser.h"
#include "prints/SchoolYear.h"
#include "prints/windows/PrintControls.h"
#include "registry/ClassName.h"
#include "registry/ClassNames.h"
#include "registry/ExamDate.h"
#include "report/PreviewService.h"
#include "report/Printers.h"
#include "store/Store.h"
#include "ui/CheckList.h"
#include "ui/Dialogs.h"
#include "ui/ProgressDisplay.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::exampapers {

namespace {

const QString title = u"Yazılı Kağıdı Yazdır"_s;
// Used for the form row and inside the message of firstHallPosition(), so the message names the
// box exactly as the user sees it.
const QString firstHallLabel = u"Başlanacak Salon Sırası"_s;
const QString noDefaultPrinter = u"Sistemde varsayılan yazıcı tanımlı değil. Kağıtların gideceği yazıcıyı "
                                 u"\"Yazıcı Listesi\"nden işaretleyin."_s;

// The column "Yer No" carries the tick of its row.
const int SeatColumn = 0;

// Takes a position in registry::schoolGrades, not the grade itself; the constructor passes 0 to 3.
QString gradeText(int gradeIndex)
{
    return QString::number(registry::schoolGrades[gradeIndex]);
}

QCheckBox *tick(const QString &objectName, const QString &caption)
{
    auto *box = new QCheckBox(caption);
    box->setObjectName(objectName);
    return box;
}

} // namespace

SelectiveExamPapersWindow::SelectiveExamPapersWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, title, parent)
    , m_header(makeExamPaperHeader(true))
    , m_distribution(ui::fixedList(selectiveExamPapersNames::distribution, {}))
    , m_hall(ui::fixedList(selectiveExamPapersNames::hall, {}))
    , m_students(ui::columnList(
          selectiveExamPapersNames::students, {u"Yer No"_s, u"Sınıfı"_s, u"O.N."_s, u"Öğrenci Adı Soyadı"_s}))
    , m_tickAllButton(ui::button(selectiveExamPapersNames::tickAllButton, u"Tümünü Seç"_s))
    , m_clearAllButton(ui::button(selectiveExamPapersNames::clearAllButton, u"Tümünü Temizle"_s))
    , m_emptySeatsButton(
          ui::button(selectiveExamPapersNames::emptySeatsButton, emptySeatsCaption(m_selection.emptySeats)))
    , m_leaveOut11(tick(u"yazdirma_11"_s, u"Yazdırma"_s))
    , m_leaveOut12(tick(selectiveExamPapersNames::leaveOut12, u"Yazdırma"_s))
    , m_firstHall(ui::numberBox(selectiveExamPapersNames::firstHall))
    , m_chosenClass(ui::textBox(selectiveExamPapersNames::chosenClass))
    , m_printTickedButton(ui::button(selectiveExamPapersNames::printTickedButton, u"Seçili Olanları Yazdır"_s))
    , m_printGroupsButton(ui::button(selectiveExamPapersNames::printGroupsButton, u"Grup Yazdır"_s))
    , m_printListedButton(
          ui::button(selectiveExamPapersNames::printListedButton, u"Sadece Listedeki Öğrencileri Yazdır"_s))
    , m_printAllHallsButton(
          ui::button(selectiveExamPapersNames::printAllHallsButton, u"Bütün Salonlar Bütün Öğrenciler"_s))
    , m_printClassButton(ui::button(selectiveExamPapersNames::printClassButton, u"Seçili Sınıfı Yaz"_s))
    , m_exportPdfButton(ui::button(selectiveExamPapersNames::exportPdfButton, u"Pdf Çıkart"_s))
    , m_logoPath(ui::textBox(paperOptionNames::logoPath))
    , m_chooseLogoButton(ui::button(u"Button4"_s, u"Logo Seç"_s))
    , m_logoView(ui::label(paperOptionNames::logoHolder, {}))
    , m_group(tick(u"grup"_s, u"Grupla"_s))
    , m_headerSide(ui::fixedList(paperOptionNames::headerSide, headerSideItems()))
    , m_paperOrientation(ui::fixedList(paperOptionNames::orientation, orientationItems()))
    , m_numberBox(new SelectiveNumberBox(services.dialogs))
    , m_lessonBox(new SelectiveLessonBox(services.dialogs, title))
    , m_sitting(new SittingChooser(this))
    , m_printers(ui::checkList(selectiveExamPapersNames::printers))
    , m_printerNote(ui::label(selectiveExamPapersNames::printerNote, noDefaultPrinter))
    , m_runner(services, m_report, this, title)
{
    nameOnTaskBar(u"Yazılı Kağıdı Seçimli Yazdır"_s);
    // From here on the controls get their starting state. Signals are connected at the end of the
    // constructor, so none of this reaches a handler.
    m_distribution->setCurrentIndex(-1);
    // Zero-based: 0 stands for the first entry of the hall list.
    m_firstHall->setText(u"0"_s);
    // The user can't change this list, yet choices() still passes its current text on to the
    // papers.
    m_headerSide->setEnabled(false);
    m_logoView->setFixedSize(90, 60);
    // Stretches the picture to the 90 by 60 label without keeping its proportions, so a square
    // logo looks widened here. m_logoPicture, which the papers use, isn't scaled by this.
    m_logoView->setScaledContents(true);
    m_logoView->setAlignment(Qt::AlignCenter);
    m_logoView->setAccessibleName(u"Logo"_s);
    m_students->setMinimumHeight(150);
    m_printerNote->setWordWrap(true);
    m_printerNote->setStyleSheet(u"color: #a40000;"_s);

    // Hall and students.
    auto *hallForm = new QFormLayout;
    hallForm->addRow(u"Dağıtım Adı"_s, m_distribution);
    hallForm->addRow(u"Sınav Salonu"_s, m_hall);
    auto *selection = new QGridLayout;
    selection->addWidget(m_tickAllButton, 0, 0);
    selection->addWidget(m_clearAllButton, 0, 1);
    selection->addWidget(m_emptySeatsButton, 0, 2);
    // Grid row 0 is taken by the three general buttons, so level 0 lands in row 1 and level 3 in
    // row 4. The two leave-out boxes below go to rows 3 and 4, beside levels 2 and 3.
    for (int level = 0; level < 4; ++level) {
        m_levelButtons[level] = ui::button(selectiveExamPapersNames::levelButton(registry::schoolGrades[level]),
            gradeCaption(level, m_selection.grades[level]));
        m_orientations[level] = ui::fixedList(
            selectiveExamPapersNames::levelOrientation(registry::schoolGrades[level]), orientationItems());
        m_orientations[level]->setAccessibleName(gradeText(level) + u". sınıfların kağıt yönü"_s);
        selection->addWidget(m_levelButtons[level], level + 1, 0);
        selection->addWidget(m_orientations[level], level + 1, 1);
    }
    selection->addWidget(m_leaveOut11, 3, 2);
    selection->addWidget(m_leaveOut12, 4, 2);
    // Both boxes show the same caption and are told apart on screen only by the row they stand in;
    // the accessible names carry the grade for screen readers.
    m_leaveOut11->setAccessibleName(u"11. sınıfları yazdırma"_s);
    m_leaveOut12->setAccessibleName(u"12. sınıfları yazdırma"_s);
    auto *runForm = new QFormLayout;
    runForm->addRow(firstHallLabel, m_firstHall);
    runForm->addRow(u"Sınıf Adı"_s, m_chosenClass);
    auto *runs = new QGridLayout;
    runs->addWidget(m_printTickedButton, 0, 0);
    runs->addWidget(m_printGroupsButton, 0, 1);
    runs->addWidget(m_printListedButton, 1, 0);
    runs->addWidget(m_printAllHallsButton, 1, 1);
    runs->addWidget(m_printClassButton, 2, 0);
    runs->addWidget(m_exportPdfButton, 2, 1);
    auto *hallColumn = new QVBoxLayout;
    hallColumn->addLayout(hallForm);
    hallColumn->addWidget(m_students, 1);
    hallColumn->addLayout(selection);
    hallColumn->addLayout(runForm);
    hallColumn->addLayout(runs);

    // Header and paper options, printers.
    auto *headerForm = new QFormLayout;
    headerForm->addRow(m_sitting->label(), m_sitting->list());
    headerForm->addRow(u"Sene"_s, m_header.schoolYear);
    headerForm->addRow(u"Okul Adı"_s, m_header.schoolName);
    headerForm->addRow(u"Dönem"_s, m_header.term);
    headerForm->addRow(u"Yazılı No"_s, m_header.exam);
    headerForm->addRow(u"Sınav No"_s, m_header.examNumber);
    headerForm->addRow(u"Sınav Tarihi"_s, m_header.examDate);
    headerForm->addRow(ui::rowOf({m_header.showTitle, m_header.showExamDate, m_group}));
    auto *logoRow = new QHBoxLayout;
    logoRow->addWidget(m_logoPath, 1);
    logoRow->addWidget(m_chooseLogoButton);
    headerForm->addRow(ui::labelFor(u"Logo"_s, m_logoPath), logoRow);
    headerForm->addRow(QString(), m_logoView);
    headerForm->addRow(u"Başlık Yönü"_s, m_headerSide);
    headerForm->addRow(u"Kağıt Yönü"_s, m_paperOrientation);
    headerForm->addRow(QString(), m_printerNote);
    headerForm->addRow(u"Yazıcı Listesi"_s, m_printers);
    auto *optionsColumn = new QVBoxLayout;
    optionsColumn->addLayout(headerForm);
    optionsColumn->addStretch();

    // Number list and lesson list.
    auto *listsColumn = new QVBoxLayout;
    listsColumn->addWidget(m_numberBox);
    listsColumn->addWidget(m_lessonBox, 1);

    auto *rightColumns = new QHBoxLayout;
    rightColumns->addLayout(optionsColumn, 1);
    rightColumns->addLayout(listsColumn, 1);
    // Widgets of the nested columns become children of this window once their layouts join this
    // one, so Qt deletes them together with the window.
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(hallColumn, 3);
    layout->addLayout(rightColumns, 4);
    // A screen too narrow for three columns (1024 pixels) gets the lists
    // under the options: a window may scroll down, a button past the right
    // edge is never found.
    if (minimumSizeHint().width() > screen()->availableGeometry().width())
        rightColumns->setDirection(QBoxLayout::TopToBottom);
    resize(1320, 560);

    // QComboBox::activated fires for a choice by the user but not for setCurrentIndex(). Code that
    // moves these lists, such as selectHall() and useSitting(), therefore has to call the listing
    // method itself.
    connect(m_distribution, &QComboBox::activated, this, [this] { guarded([this] { listDistributionHalls(); }); });
    connect(m_hall, &QComboBox::activated, this, [this] { guarded([this] { listHallStudents(); }); });
    // Unlike activated, itemChanged also fires when code sets a check state, which is why the
    // methods that write to the tree block its signals first.
    connect(m_students, &QTreeWidget::itemChanged, this, &SelectiveExamPapersWindow::takeTick);
    onClick(m_tickAllButton, &SelectiveExamPapersWindow::tickAllStudents);
    onClick(m_clearAllButton, &SelectiveExamPapersWindow::clearAllStudents);
    onClick(m_emptySeatsButton, &SelectiveExamPapersWindow::toggleEmptySeats);
    for (int level = 0; level < 4; ++level) {
        // level is captured by value; a reference would point at a loop counter that is gone by
        // the time of the click.
        connect(m_levelButtons[level], &QPushButton::clicked, this,
            [this, level] { guarded([this, level] { toggleLevel(level); }); });
    }
    onClick(m_printTickedButton, &SelectiveExamPapersWindow::printTicked);
    onClick(m_printGroupsButton, &SelectiveExamPapersWindow::printGroups);
    onClick(m_printListedButton, &SelectiveExamPapersWindow::printListedStudents);
    onClick(m_printAllHallsButton, &SelectiveExamPapersWindow::printAllHalls);
    onClick(m_printClassButton, &SelectiveExamPapersWindow::printChosenClass);
    onClick(m_exportPdfButton, &SelectiveExamPapersWindow::exportPdf);
    onClick(m_chooseLogoButton, &SelectiveExamPapersWindow::chooseLogo);
    connect(m_sitting, &SittingChooser::sittingChosen, this, [this] { guarded([this] { useSitting(); }); });
}

// Reloads what may have changed since the window was last shown: distributions, header, printers,
// classes and sittings. Lesson rows already saved in m_lessonBox stay, as showClasses() only
// refills its class list.
void SelectiveExamPapersWindow::refreshOnShow()
{
    m_distribution->clear();
    m_distribution->addItems(distribution::distributionNames(store(), distribution::ListOrder::AsStored));
    // Adding entries to an empty combo box makes Qt select the first one. Resetting to -1 leaves
    // no distribution chosen until the user or a sitting picks one.
    m_distribution->setCurrentIndex(-1);
    m_header.fill(services());
    fillPrinters();
    m_lessonBox->showClasses(registry::allClassNames(store()));
    m_sitting->fill(store());
}

// Empties the tree and m_selection together, so that no row of one is left without its partner in
// the other.
void SelectiveExamPapersWindow::closeEvent(QCloseEvent *event)
{
    m_hall->clear();
    m_students->clear();
    m_selection.showHall({});
    m_logoView->clear();
    TaskWindow::closeEvent(event);
}

void SelectiveExamPapersWindow::fillPrinters()
{
    m_printers->clear();
    for (const report::PrinterInfo &printer : services().printers.installed()) {
        // Naming the list as parent appends the item and gives the list its ownership. Line
        // numbers in this list are what runSettings(), chosenPrinter() and print() work with, so
        // the order must not change during a run.
        auto *line = new QListWidgetItem(printer.name, m_printers);
        line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
        line->setCheckState(printer.isDefault ? Qt::Checked : Qt::Unchecked);
    }
    // With neither a current row nor a selection, chosenPrinter() reports no highlight and the
    // choice falls to the ticks, at first just the default printer's.
    m_printers->setCurrentRow(-1);
    m_printers->clearSelection();
    // With no printer installed at all the note stays hidden; havePrinters() reports that case in
    // its own words.
    m_printerNote->setVisible(m_printers->count() > 0 && services().printers.defaultPrinter().isEmpty());
}

// Refills the hall list and drops the hall shown before. With no distribution chosen (index -1)
// the store isn't asked and the hall list stays empty.
void SelectiveExamPapersWindow::listDistributionHalls()
{
    m_hall->clear();
    if (m_distribution->currentIndex() >= 0)
        m_hall->addItems(
            distribution::hallsOf(store(), m_distribution->currentText(), distribution::ListOrder::AsStored));
    // Undoes Qt's automatic choice of the first hall, which would otherwise look chosen while the
    // student tree is empty.
    m_hall->setCurrentIndex(-1);
    m_students->clear();
    m_selection.showHall({});
}

// Loads the seats of the chosen hall. Both sides are emptied before the index is checked, so
// having no hall chosen leaves an empty tree and an empty selection.
void SelectiveExamPapersWindow::listHallStudents()
{
    m_students->clear();
    m_selection.showHall({});
    if (m_hall->currentIndex() < 0)
        return;
    m_selection.showHall(
        selectiveRows(distribution::hallSeats(store(), m_distribution->currentText(), m_hall->currentText())));
    const QSignalBlocker quiet(m_students);
    // Items are added in the order of m_selection.rows, so tree row i is rows[i]. takeTick() and
    // showSelection() depend on this pairing; sorting the tree would break it.
    QList<QTreeWidgetItem *> items;
    for (const SelectiveRow &row : m_selection.rows) {
        auto *item = new QTreeWidgetItem(
            QStringList{QString::number(row.seat), row.className, row.studentNumber, row.studentName});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a check box only after a check state has been set; the checkable flag alone
        // isn't enough.
        item->setCheckState(SeatColumn, Qt::Unchecked);
        items.append(item);
    }
    m_students->addTopLevelItems(items);
}

// Does in code what a choice by the user does: moves the list, then loads the seats. Without the
// second step m_selection would still hold the previous hall.
void SelectiveExamPapersWindow::selectHall(int position)
{
    m_hall->setCurrentIndex(position);
    listHallStudents();
}

// itemChanged reports a change in whichever column, so the state is read afresh instead of being
// flipped, and a repeated call does no harm. The range check covers an item that isn't a top-level
// row (index -1).
void SelectiveExamPapersWindow::takeTick(QTreeWidgetItem *item)
{
    const int row = m_students->indexOfTopLevelItem(item);
    if (row >= 0 && row < m_selection.rows.size())
        m_selection.rows[row].ticked = item->checkState(SeatColumn) == Qt::Checked;
}

// Run after each change to m_selection made by code. The blocker keeps setCheckState() from
// calling takeTick(), which would look up the row again just to store the value it already has.
// The loop ends at the shorter of tree and rows.
void SelectiveExamPapersWindow::showSelection()
{
    const QSignalBlocker quiet(m_students);
    for (int i = 0; i < m_students->topLevelItemCount() && i < m_selection.rows.size(); ++i)
        m_students->topLevelItem(i)->setCheckState(
            SeatColumn, m_selection.rows[i].ticked ? Qt::Checked : Qt::Unchecked);
    m_emptySeatsButton->setText(emptySeatsCaption(m_selection.emptySeats));
    for (int level = 0; level < 4; ++level)
        m_levelButtons[level]->setText(gradeCaption(level, m_selection.grades[level]));
}

void SelectiveExamPapersWindow::tickAllStudents()
{
    tickAll(m_selection);
    showSelection();
}

void SelectiveExamPapersWindow::clearAllStudents()
{
    clearAll(m_selection);
    showSelection();
}

void SelectiveExamPapersWindow::toggleEmptySeats()
{
    // The qualifier is required: inside the class the plain name finds this method, which takes no
    // argument, and the call would not compile.
    exampapers::toggleEmptySeats(m_selection);
    showSelection();
}

// level is a position from 0 to 3, shared by m_levelButtons, m_orientations and
// m_selection.grades.
void SelectiveExamPapersWindow::toggleLevel(int level)
{
    toggleGrade(m_selection, level);
    showSelection();
}

// Reads the controls at the moment of the call. addHallJob() calls it anew for each hall, so a
// header value that print() sets beforehand reaches the papers.
SelectiveChoices SelectiveExamPapersWindow::choices() const
{
    SelectiveChoices out;
    out.distribution = m_distribution->currentText();
    out.exam = {m_header.term->currentText(), m_header.exam->currentText(), m_header.examNumber->currentText()};
    out.header = paperHeaderFrom(m_header, m_logoPicture);
    for (int level = 0; level < 4; ++level)
        out.orientations[level] = m_orientations[level]->currentText();
    out.headerSide = m_headerSide->currentText();
    out.groupB = m_group->isChecked();
    // A pointer to the rows the lesson box owns, not a copy: it is valid while the box lives and
    // follows later edits of the rows.
    out.lessons = &m_lessonBox->lessons();
    return out;
}

// Gathers the settings that decide which seats and printers a run takes. firstHall is not filled
// here; print() adds it for the runs that use it, since reading it can end in a message.
SelectiveRunSettings SelectiveExamPapersWindow::runSettings() const
{
    SelectiveRunSettings settings;
    settings.listedNumbers = m_numberBox->numbers();
    settings.leaveOut11 = m_leaveOut11->isChecked();
    settings.leaveOut12 = m_leaveOut12->isChecked();
    settings.chosenClass = m_chosenClass->text();
    // One entry for each line of the printer list, in list order: three printers with the second
    // ticked give false, true, false.
    for (int i = 0; i < m_printers->count(); ++i)
        settings.tickedPrinters.append(m_printers->item(i)->checkState() == Qt::Checked);
    return settings;
}

QString SelectiveExamPapersWindow::chosenPrinter() const
{
    // A current item can outlive its highlight, for example after clearSelection(), so
    // isSelected() is checked too. Otherwise -1 is passed and printerLineOf() has only the ticks
    // to go by.
    const QListWidgetItem *highlighted = m_printers->currentItem();
    const int line = printerLineOf(
        highlighted && highlighted->isSelected() ? m_printers->row(highlighted) : -1, runSettings().tickedPrinters);
    return line >= 0 ? m_printers->item(line)->text() : QString();
}

// Asks the printer service again instead of trusting the list, which was filled when the window
// was shown. No installed printer ends the run at once; otherwise a chosen printer or a system
// default is enough.
bool SelectiveExamPapersWindow::havePrinters(SelectiveRun run)
{
    if (services().printers.installed().isEmpty()) {
        message(ui::Title(title),
            u"Bu bilgisayarda kurulu yazıcı yok; hiçbir kağıt yazdırılmadı. Bir yazıcı kurup yeniden deneyin."_s);
        return false;
    }
    // The rotation of "Bütün Salonlar" goes by the ticks alone.
    const bool chosen
        = run == SelectiveRun::AllHalls ? runSettings().tickedPrinters.contains(true) : !chosenPrinter().isEmpty();
    // The default suffices because a job with an empty printer name goes to it. With two printers
    // installed, none ticked or highlighted, the run passes only if the system names a default.
    if (chosen || !services().printers.defaultPrinter().isEmpty())
        return true;
    // The note may still be hidden if a default printer existed when the list was filled.
    m_printerNote->show();
    message(ui::Title(title), noDefaultPrinter);
    return false;
}

// Empty text, text that isn't a number and negative numbers all end in the message and -1, while
// "0" gives 0 and "2" gives 2. The upper end isn't compared here; hallsOfRun() receives the hall
// count along with the position.
int SelectiveExamPapersWindow::firstHallPosition()
{
    bool isNumber = false;
    const int position = m_firstHall->text().toInt(&isNumber);
    if (isNumber && position >= 0)
        return position;
    message(ui::Title(title),
        u"\"%1\" kutusu boş. İlk salondan başlamak için 0 yazın; hiçbir kağıt yazdırılmadı."_s.arg(firstHallLabel));
    return -1;
}

// Takes hall name and printer from the controls, so the hall must already be shown and its printer
// line highlighted. Without seats no job is added.
void SelectiveExamPapersWindow::addHallJob(const QList<SeatToPrint> &seats, QList<HallJob> &jobs)
{
    if (seats.isEmpty())
        return;
    const QuestionTree tree(services().dataFolder);
    const QString hall = m_hall->currentText();
    // The papers are built here, from the store and the question tree, before the runner has been
    // given any job.
    jobs.append({hall, chosenPrinter(), selectivePapers(store(), tree, choices(), hall, seats)});
}

// Common path of the print buttons: check, choose seats, build jobs, run. Both checks come before
// the first change, so a refused run leaves ticks, hall and highlight as they were.
void SelectiveExamPapersWindow::print(SelectiveRun run)
{
    SelectiveRunSettings settings = runSettings();
    // Only these two runs read the first-hall box; for the others its content doesn't matter, even
    // when it isn't a number.
    if (run == SelectiveRun::Listed || run == SelectiveRun::AllHalls) {
        settings.firstHall = firstHallPosition();
        if (settings.firstHall < 0)
            return;
    }
    if (!havePrinters(run))
        return;
    QList<HallJob> jobs;
    if (printsTheHallOnScreen(run)) {
        const QList<SeatToPrint> seats = selectForRun(m_selection, run, settings);
        // Brings the tree and captions into line with m_selection as the choice of seats left it.
        showSelection();
        // `sinav_no` is left at the exam number of the last seat.
        if (!seats.isEmpty() && !seats.last().examNumber.isEmpty())
            m_header.examNumber->setCurrentText(seats.last().examNumber);
        // Has to follow the change of the exam number, because the job reads the header through
        // choices().
        addHallJob(seats, jobs);
    }
    // The list of halls is worked out once, before the loop moves the hall list. Each pass loads a
    // hall into m_selection first, as selectForRun() picks from the rows found there. Afterwards
    // the last hall visited stays on screen.
    for (const HallOfRun &hall : hallsOfRun(run, m_hall->count(), settings)) {
        selectHall(hall.position);
        const QList<SeatToPrint> seats = selectForRun(m_selection, run, settings);
        showSelection();
        // A hall may bring its own printer line: 1 highlights the second printer, and addHallJob()
        // picks that up through chosenPrinter(). A negative line removes the highlight, and no
        // value leaves it as it was.
        if (hall.printerLine) {
            m_printers->setCurrentRow(*hall.printerLine);
            if (*hall.printerLine < 0)
                m_printers->clearSelection();
        }
        addHallJob(seats, jobs);
    }
    // Reached with an empty job list too, when no seat was chosen. Handing all jobs over at once
    // means that every paper of the run is built before the runner starts.
    m_runner.run(jobs, m_distribution->currentText());
}

void SelectiveExamPapersWindow::printTicked()
{
    print(SelectiveRun::Ticked);
}

void SelectiveExamPapersWindow::printGroups()
{
    print(SelectiveRun::Groups);
}

void SelectiveExamPapersWindow::printListedStudents()
{
    // Needs the numbers in m_numberBox and a valid first-hall position; print() reads both.
    print(SelectiveRun::Listed);
}

void SelectiveExamPapersWindow::printAllHalls()
{
    print(SelectiveRun::AllHalls);
}

void SelectiveExamPapersWindow::printChosenClass()
{
    // The class comes from the text of m_chosenClass, read through runSettings().
    print(SelectiveRun::ChosenClass);
}

// Turns the ticked seats of the hall on screen into one report and opens it in the preview.
// Printers play no part, so havePrinters() isn't asked.
void SelectiveExamPapersWindow::exportPdf()
{
    // Counts all rows of the hall, ticked or not: with 30 rows and 5 ticks the display starts with
    // a total of 30.
    const int total = int(m_selection.rows.size());
    const QList<PdfStudent> students = tickedPdfStudents(m_selection);
    PdfExportChoices pdf;
    pdf.hall = m_hall->currentText();
    pdf.date = registry::examDate(m_header.examDate->date());
    pdf.schoolName = m_header.schoolName->text();
    pdf.yearLine = prints::yearLine(m_header.schoolYear->currentText());
    pdf.exam = {m_header.term->currentText(), m_header.exam->currentText(), m_header.examNumber->currentText()};
    pdf.logo = m_logoPicture;
    pdf.lessons = &m_lessonBox->lessons();
    const QuestionTree tree(services().dataFolder);
    // Checked before progress and report are touched, so a refusal leaves both unchanged.
    if (!m_runner.checked(pdfPaperSources(tree, pdf, students), {}))
        return;
    if (m_progress) {
        m_progress->start(total);
        m_progress->setStep(u"PDF hazırlanıyor…"_s);
    }
    buildPaperPdf(m_report, tree, pdf, students, [this](int row) {
        if (!m_progress)
            return;
        m_progress->advance(row);
        // The build keeps the event loop waiting, so the display could not repaint without this.
        // Waiting input is delivered here as well.
        QCoreApplication::processEvents();
    });
    // Must come after the build has filled m_report and before prepared() is read for the preview.
    m_report.prepare(report::Preparation::Afresh);
    if (m_progress)
        m_progress->advance(total);
    services().preview.show(m_report.prepared(), title);
}

void SelectiveExamPapersWindow::chooseLogo()
{
    prints::pickLogo(dialogs(), this, m_logoPath, m_logoPicture);
    // Redraws from m_logoPicture whatever pickLogo() did with it; a null picture leaves the label
    // empty.
    m_logoView->setPixmap(QPixmap::fromImage(m_logoPicture));
}

void SelectiveExamPapersWindow::useSitting()
{
    // Needs a chosen sitting, since the result is dereferenced at once; the connected signal is
    // sent for a chosen one.
    const examweek::Sitting &sitting = *m_sitting->chosen();
    // The problems are kept until the end, so the message appears over a window whose lessons and
    // halls already match the sitting.
    const QString problems = m_sitting->fillHeader(m_header);
    m_lessonBox->useSitting(sitting);
    // findText() gives -1 for a distribution that isn't in the list. That clears the choice, and
    // the call below then empties halls and students instead of leaving those of another
    // distribution.
    m_distribution->setCurrentIndex(m_distribution->findText(sitting.distributionName()));
    listDistributionHalls();
    if (!problems.isEmpty())
        message(ui::Title(title), problems);
}

} // namespace korvel::exampapers
