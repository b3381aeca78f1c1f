/*
 * Drives a three-step wizard that moves classes and halls between a list of what is available and
 * a list of what is chosen, then hands the chosen rows to runWizard. The list widgets themselves
 * hold the choice: totals, level buttons and the final request are read back from their rows.
 * Showing the window fills the available lists from the store and closing it empties the chosen
 * ones, so the two handlers work as a pair. Each move of rows ends by refreshing the totals, which
 * appear both on the step and in the summary of step three.
 */
#include "distribution/windows/DistributionWizard.h"

#include "distribution/DistributionDelete.h"
#include "distribution/RankDraw.h"
#include "distribution/WizardCaptions.h"
#include "distribution/WizardCounts.h"
#include "distribution/WizardRun.h"
#include "distribution/windows/ExemptPickerWindow.h"
#include "distribution/windows/WizardListViews.h"
#include "distribution/windows/WizardUpDown.h"
#include "distribution/windows/WizardWidgets.h"
#include "registry/ClassName.h"
#include "registry/ClassNames.h"
#include "rooms/Halls.h"
#include "store/Store.h"
#include "ui/ProgressDisplay.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

// The dynamic property under which a level button keeps its raw level. The click handlers read
// this and not the caption, which is worded for the user.
const char *const levelProperty = "level";

// Shows one button per level of the list, in order of first appearance,
// each keeping its level beside its caption.
void showLevelButtons(
    const std::array<QPushButton *, 6> &buttons, const QTreeWidget *list, QString (*caption)(const QString &))
{
    // Column 0 holds the level in both class lists, so the same code serves the adding and the
    // removing buttons.
    QStringList levels;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        levels.append(list->topLevelItem(i)->text(0));
    levels = distinctLevels(levels);
    // Buttons are matched to levels by position. With levels 9 and 10 the first two buttons are
    // shown and the other four stay hidden; a seventh level would get no button, though its rows
    // can still be selected in the list.
    for (qsizetype i = 0; i < qsizetype(buttons.size()); ++i) {
        buttons[i]->hide();
        if (i < levels.size()) {
            buttons[i]->setText(caption(levels[i]));
            buttons[i]->setProperty(levelProperty, levels[i]);
            buttons[i]->show();
        }
    }
}

} // namespace

// The step builders create most of the controls the members point to, so connectHandlers must come
// after the three addTab calls: before them those pointers are uninitialised. The tab widget
// starts without a parent and gets one when the layout takes it.
DistributionWizard::DistributionWizard(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"KORVEL"_s, parent)
    , m_picker(std::make_unique<ExemptPickerWindow>(services))
    , m_steps(new QTabWidget)
    , m_forwardButton(ui::button(distributionWizardNames::forwardButton, u"İleri >>>"_s))
    , m_backButton(ui::button(distributionWizardNames::backButton, u"<<< Geri"_s))
    , m_closeButton(ui::button(u"kapat"_s, u"KAPAT"_s))
{
    nameOnTaskBar(u"Öğrenci Dağıtımı (Sihirbaz)"_s);
    m_steps->setObjectName(distributionWizardNames::steps);
    m_steps->addTab(classStep(), u"1. Adım  [ Dağıtılacak Sınıfları Seç ]"_s);
    m_steps->addTab(hallStep(), u"2. Adım [ Salonları Seç ]"_s);
    m_steps->addTab(settingsStep(), u"3. Adım [ Dağıtım Ayarlarını Seç ]"_s);

    auto *bar = new QHBoxLayout;
    bar->addWidget(m_backButton);
    bar->addWidget(m_forwardButton);
    bar->addStretch();
    bar->addWidget(m_closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_steps);
    layout->addLayout(bar);
    layout->addWidget(ui::statusBar());
    resize(1040, 640);

    connectHandlers();
    showStep(1);
}

// Defined here, where ExemptPickerWindow is a complete type, because the unique_ptr to it cannot
// be destroyed where the class is just forward declared.
DistributionWizard::~DistributionWizard() = default;

void DistributionWizard::connectHandlers()
{
    onClick(m_forwardButton, &DistributionWizard::goForward);
    onClick(m_backButton, &DistributionWizard::goBack);
    onClick(m_closeButton, &DistributionWizard::closeWindow);

    onClick(m_addButton, &DistributionWizard::addChosenClasses);
    onClick(m_addAllButton, &DistributionWizard::addAllClasses);
    onClick(m_removeButton, &DistributionWizard::removeChosenClasses);
    onClick(m_removeAllButton, &DistributionWizard::removeAllClasses);
    // The button is captured by value and its level is read at the click, not now:
    // showLevelButtons gives the same button another level whenever the rows change. toString
    // returns a copy, so the level stays valid while addLevel causes that property to be
    // rewritten.
    for (QPushButton *b : m_addLevelButtons) {
        connect(b, &QPushButton::clicked, this,
            [this, b] { guarded([this, b] { addLevel(b->property(levelProperty).toString()); }); });
    }
    for (QPushButton *b : m_removeLevelButtons) {
        connect(b, &QPushButton::clicked, this,
            [this, b] { guarded([this, b] { removeLevel(b->property(levelProperty).toString()); }); });
    }
    // The clicked item is not passed on. A double click moves the current selection, which can be
    // more than one row.
    connect(m_classList, &QTreeWidget::itemDoubleClicked, this, [this] { guarded([this] { addChosenClasses(); }); });
    connect(
        m_chosenClasses, &QTreeWidget::itemDoubleClicked, this, [this] { guarded([this] { removeChosenClasses(); }); });

    onClick(m_addHallButton, &DistributionWizard::addChosenHalls);
    onClick(m_addAllHallsButton, &DistributionWizard::addAllHalls);
    onClick(m_removeHallButton, &DistributionWizard::removeChosenHalls);
    onClick(m_removeAllHallsButton, &DistributionWizard::removeAllHalls);
    connect(m_hallList, &QTreeWidget::itemDoubleClicked, this, [this] { guarded([this] { addChosenHalls(); }); });
    connect(m_chosenHalls, &QTreeWidget::itemDoubleClicked, this, [this] { guarded([this] { removeChosenHalls(); }); });
    // These two react to a click, not to a change of state, so hallStep has to set the matching
    // enabled state for the initial choice itself.
    onClick(m_byCapacity, &DistributionWizard::useHallCapacity);
    onClick(m_byTypedCount, &DistributionWizard::useTypedSeatCount);

    onClick(m_startButton, &DistributionWizard::startDistribution);
}

// Reads classes, halls and distribution names afresh on each call, so changes made in the store
// since the last one appear. The available lists are filled without leaving out chosen rows;
// closeEvent must have emptied the chosen lists, or a class or hall would stand on both sides.
void DistributionWizard::refreshOnShow()
{
    showStep(1);
    fillClassList();
    fillHallList();
    m_earlierDistribution->clear();
    m_earlierDistribution->addItems(distributionNames(store()));
}

void DistributionWizard::closeEvent(QCloseEvent *event)
{
    // Clearing here drops the choice without returning the rows to the available lists;
    // refreshOnShow rebuilds those from the store. The adding buttons are also left to it, through
    // fillClassList.
    m_chosenClasses->clear();
    m_chosenHalls->clear();
    // The buttons and counts follow the emptied lists, so a new opening shows none of the old choice.
    showRemoveLevelButtons();
    showClassTotals();
    showHallTotals();
    TaskWindow::closeEvent(event);
}

void DistributionWizard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        closeWindow();
    else
        TaskWindow::keyPressEvent(event);
}

// Splits each class name into level and branch columns. addChosenClasses joins the two again to
// get the name the store knows, so the column order matters to both.
void DistributionWizard::fillClassList()
{
    m_classList->clear();
    for (const QString &name : registry::classNamesWithoutEmptyName(store()))
        appendRow(m_classList, {registry::levelOf(name), registry::branchOf(name)});
    showAddLevelButtons();
}

void DistributionWizard::fillHallList()
{
    m_hallList->clear();
    for (const rooms::Hall &hall : rooms::allHalls(store()))
        appendRow(m_hallList, {QString::number(hall.number), hall.place, QString::number(hall.capacity)});
}

// Takes a step from 1 to 3, while tab indexes start at 0: step 2 shows the tab at index 1 and
// hides those at 0 and 2. With one tab visible the user can change step just by the buttons.
void DistributionWizard::showStep(int step)
{
    m_step = step;
    for (int i = 0; i < m_steps->count(); ++i)
        m_steps->setTabVisible(i, i == step - 1);
    // Set last, because hiding the current tab makes Qt pick another one by itself.
    m_steps->setCurrentIndex(step - 1);
}

// Does nothing on the third step. The level counts are worked out on entering it, so classes
// changed after going back are counted again on the next way forward.
void DistributionWizard::goForward()
{
    if (m_step == 1) {
        showStep(2);
    } else if (m_step == 2) {
        showStep(3);
        showLevelCounts();
    }
}

void DistributionWizard::goBack()
{
    if (m_step > 1)
        showStep(m_step - 1);
}

void DistributionWizard::closeWindow()
{
    close();
}

// Centres the picker on the wizard. With the wizard's geometry at (100, 100) sized 1040 by 640,
// its centre is (619, 419); a picker of 400 by 300 has its own centre at (199, 149), so it moves
// to (420, 270).
void DistributionWizard::openPicker(ExemptPickerWindow &picker)
{
    picker.move(geometry().center() - picker.rect().center());
    picker.showModal();
}

// Moves the selected classes to the chosen list. An empty selection returns early, so the picker
// never opens on no classes.
void DistributionWizard::addChosenClasses()
{
    const QList<QTreeWidgetItem *> rows = selectedRows(m_classList);
    if (rows.isEmpty())
        return;
    QStringList classes;
    for (const QTreeWidgetItem *row : rows)
        classes.append(registry::joinClassName(row->text(0), row->text(1)));
    // Exemptions are settled before anything is counted: either the user edits them in the picker,
    // which blocks until it is closed, or those of the selected classes are cleared. Adding a
    // whole class therefore discards exemptions stored for it earlier.
    if (m_pickStudents->isChecked()) {
        m_picker->setClasses(classes);
        openPicker(*m_picker);
    } else {
        clearExemptions(store(), classes);
    }
    // Every class is counted before the first row is added, so an exception while counting leaves
    // both lists as they were.
    QList<WizardClass> added;
    for (const QTreeWidgetItem *row : rows)
        added.append(countedClass(store(), row->text(0), row->text(1)));
    for (const WizardClass &row : added)
        appendClass(m_chosenClasses, row);
    // Deleted last, since the loops above still read the level and branch from these items.
    deleteRows(rows);
    showAddLevelButtons();
    showRemoveLevelButtons();
    showClassTotals();
}

// Goes through the ordinary add, so with student picking switched on the picker opens once for the
// whole list.
void DistributionWizard::addAllClasses()
{
    m_classList->selectAll();
    addChosenClasses();
}

void DistributionWizard::removeChosenClasses()
{
    // Just level and branch go back; the counts are dropped and taken afresh if the class is added
    // again. Exemptions in the store are not touched here.
    const QList<QTreeWidgetItem *> rows = selectedRows(m_chosenClasses);
    for (const QTreeWidgetItem *row : rows)
        appendRow(m_classList, {row->text(0), row->text(1)});
    deleteRows(rows);
    showAddLevelButtons();
    showRemoveLevelButtons();
    showClassTotals();
}

void DistributionWizard::removeAllClasses()
{
    m_chosenClasses->selectAll();
    removeChosenClasses();
}

void DistributionWizard::addLevel(const QString &level)
{
    selectRows(m_classList, 0, level);
    addChosenClasses();
}

void DistributionWizard::removeLevel(const QString &level)
{
    selectRows(m_chosenClasses, 0, level);
    removeChosenClasses();
}

// Moves the selected halls, giving each its own capacity or the one typed number as open seats. A
// missing number stops the move before any row changes, but is not complained about when nothing
// is selected.
void DistributionWizard::addChosenHalls()
{
    const QList<QTreeWidgetItem *> rows = selectedRows(m_hallList);
    const bool byCapacity = m_byCapacity->isChecked();
    if (!rows.isEmpty() && !byCapacity && m_seatCount->text().isEmpty()) {
        message(u"Salonda Kullanılacak Yer Sayısını Yazınız"_s);
        return;
    }
    QStringList overCapacity;
    for (const QTreeWidgetItem *row : rows) {
        const QString openSeats = byCapacity ? row->text(2) : m_seatCount->text();
        appendRow(m_chosenHalls, {row->text(0), row->text(1), row->text(2), openSeats});
        // Compared as numbers, because as text "9" would rank above "30". A hall for 30 with 36
        // typed is still added with 36 open seats and is named in the message afterwards; by
        // capacity the two values are equal, so nothing is reported.
        if (openSeats.toLongLong() > row->text(2).toLongLong())
            overCapacity << u"%1 (kapasitesi %2)"_s.arg(row->text(1), row->text(2));
    }
    deleteRows(rows);
    showHallTotals();
    if (!overCapacity.isEmpty())
        message(overCapacityMessage(m_seatCount->text(), overCapacity));
}

void DistributionWizard::addAllHalls()
{
    m_hallList->selectAll();
    addChosenHalls();
}

void DistributionWizard::removeChosenHalls()
{
    // The open seat count in column 3 is left behind, so adding the hall again takes the setting
    // in force then.
    const QList<QTreeWidgetItem *> rows = selectedRows(m_chosenHalls);
    for (const QTreeWidgetItem *row : rows)
        appendRow(m_hallList, {row->text(0), row->text(1), row->text(2)});
    deleteRows(rows);
    showHallTotals();
}

void DistributionWizard::removeAllHalls()
{
    m_chosenHalls->selectAll();
    removeChosenHalls();
}

// Disabling keeps the typed number in the box, so it is there again when the user switches back.
void DistributionWizard::useHallCapacity()
{
    m_seatCount->setEnabled(false);
    m_seatCountUpDown->setEnabled(false);
}

void DistributionWizard::useTypedSeatCount()
{
    m_seatCount->setEnabled(true);
    m_seatCountUpDown->setEnabled(true);
}

void DistributionWizard::showAddLevelButtons()
{
    showLevelButtons(m_addLevelButtons, m_classList, &addLevelCaption);
}

void DistributionWizard::showRemoveLevelButtons()
{
    showLevelButtons(m_removeLevelButtons, m_chosenClasses, &removeLevelCaption);
}

// Each total goes to two labels, one on the class step and one in the summary, which keeps them
// equal. The labels of all three steps must exist by the first call.
void DistributionWizard::showClassTotals()
{
    const ClassTotals totals = classTotals(classRows(m_chosenClasses));
    for (QLabel *l : {m_studentCount, m_summaryStudents})
        l->setText(QString::number(totals.students));
    for (QLabel *l : {m_takingPartCount, m_summaryTakingPart})
        l->setText(QString::number(totals.seated));
    for (QLabel *l : {m_exemptCount, m_summaryExempt})
        l->setText(QString::number(totals.exempt));
    for (QLabel *l : {m_classCount, m_summaryClassCount})
        l->setText(QString::number(totals.classes));
}

void DistributionWizard::showHallTotals()
{
    const HallTotals totals = hallTotals(hallRows(m_chosenHalls));
    for (QLabel *l : {m_hallCount, m_summaryHallCount})
        l->setText(QString::number(totals.halls));
    for (QLabel *l : {m_hallCapacity, m_summaryCapacity})
        l->setText(QString::number(totals.capacity));
    for (QLabel *l : {m_openSeats, m_summaryOpenSeats})
        l->setText(QString::number(totals.openSeats));
}

void DistributionWizard::showLevelCounts()
{
    // Reset first: if an earlier visit showed three levels and now there are two, the third pair
    // would otherwise keep its old count.
    for (int i = 0; i < levelButtonCount; ++i) {
        m_levelCaptionLabels[i]->setText(u"..."_s);
        m_levelCountLabels[i]->setText(u"0"_s);
    }
    const QList<LevelCount> counts = levelCounts(classRows(m_chosenClasses));
    for (qsizetype i = 0; i < counts.size() && i < levelButtonCount; ++i) {
        m_levelCaptionLabels[i]->setText(levelCountCaption(counts[i].level));
        m_levelCountLabels[i]->setText(QString::number(counts[i].count));
    }
}

// Disabling a check box does not uncheck it, so m_earlierRule can stay ticked while the neighbour
// rule is off. That is why startDistribution tests both boxes.
void DistributionWizard::showEarlierChoice()
{
    m_earlierRule->setEnabled(m_neighbourRule->isChecked());
    m_earlierDistribution->setEnabled(m_neighbourRule->isChecked() && m_earlierRule->isChecked());
}

// Builds the request from the controls, runs the distribution and shows the classes it returns.
// Halls, rules and name are read at the start, so the run works from that snapshot.
void DistributionWizard::startDistribution()
{
    const bool awayFromEarlier = m_neighbourRule->isChecked() && m_earlierRule->isChecked();
    if (awayFromEarlier && m_earlierDistribution->currentText().isEmpty()) {
        message(u"Önceki Sınavdan Farklı Yer için önceki dağıtımı seçin."_s);
        return;
    }
    // The values are matched to the fields of WizardRequest by position, and several neighbours
    // are bool, so a swapped pair would still compile. An empty earlier name stands for a run
    // without the earlier rule.
    WizardRequest request{classRows(m_chosenClasses), hallRows(m_chosenHalls), m_distributionName->text(),
        m_genderGrouped->isChecked(), m_newMethod->isChecked(), m_neighbourRule->isChecked(),
        awayFromEarlier ? m_earlierDistribution->currentText() : QString(), m_everyOtherSeat->isChecked()};
    request.nearestAllowed = m_nearestSeat->isChecked();
    WizardHooks hooks;
    // The hooks capture this window, and the draw below captures the local ranks by reference, so
    // neither may be kept and called after this function has returned.
    hooks.step = [this](const QString &text) {
        m_stepState->setText(text);
        ui::repaintAtPace(m_stepState);
    };
    hooks.progress = [this](int classes, int students) {
        ui::setProgressAtPace(m_classProgress, classes);
        ui::setProgressAtPace(m_studentProgress, students);
    };
    hooks.seated = [this](qint64 runningNo) { m_seatedCount->setText(QString::number(runningNo)); };
    hooks.message = [this](const QString &text) { message(text); };

    RankDraw ranks(services().seed());
    const auto classes = runWizard(
        store(), request, [&ranks] { return ranks.next(); }, hooks);
    // Without a result the chosen list and its totals stay as they were, so the user can correct
    // the settings and start again.
    if (!classes)
        return;
    // The rows are rebuilt from the returned classes, so the list and totals show the counts the
    // run reports and not those taken when the classes were added.
    m_chosenClasses->clear();
    for (const WizardClass &row : *classes)
        appendClass(m_chosenClasses, row);
    showClassTotals();
}

} // namespace korvel::distribution
