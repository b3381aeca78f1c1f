/*
 * Lets the user pick classes, gives each picked class a row in the table and a room of the same
 * name, and starts the classic distribution from that choice. The widgets themselves hold the
 * state: currentPlan reads them into a new ClassicPlan whenever totals or a run need one, and the
 * student total lives in its label. addClass and removeChosenClass keep row n of the table and row
 * n of the room list on the same class. startDistribution either builds and writes a ClassicRun or
 * hands over to runNewMethod. Closing the window empties the choice, which refreshOnShow relies
 * on.
 */
#include "distribution/windows/ClassicDistributionWindow.h"

#include "distribution/ClassList.h"
#include "distribution/ClassicChecks.h"
#include "distribution/ClassicLevels.h"
#include "distribution/ClassicRun.h"
#include "distribution/RankDraw.h"
#include "distribution/StudentRanks.h"
#include "registry/ClassNames.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

// Students per room in the system's number format; no room, no average.
QString average(int students, int rooms)
{
    if (rooms == 0)
        return u"0"_s;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Up to 15 significant digits without trailing zeros: 90 students in 3 rooms show 30, and 100
    // in 3 show 33.3333333333333 with the system's decimal sign.
    return locale.toString(double(students) / rooms, 'g', 15);
}

// Without a selection row 0 stands in, so the buttons take the first class. An empty list gives 0
// as well, which is why the callers check the count first.
int selectedRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? 0 : list->row(selected.first());
}

int selectedRow(const QTreeWidget *list)
{
    const QList<QTreeWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? 0 : list->indexOfTopLevelItem(selected.first());
}

} // namespace

// The controls are made without a parent; they become children of the window once their layouts
// are joined to the one created on `this`, so a control left out of the layouts would have no
// owner.
ClassicDistributionWindow::ClassicDistributionWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"KORVEL"_s, parent)
    , m_classList(new QListWidget)
    , m_addButton(ui::button(classicDistributionNames::addButton, u">"_s))
    , m_addAllButton(ui::button(classicDistributionNames::addAllButton, u">>>"_s))
    , m_removeButton(ui::button(classicDistributionNames::removeButton, u"<"_s))
    , m_removeAllButton(ui::button(classicDistributionNames::removeAllButton, u"<<<"_s))
    , m_chosenClasses(new QTreeWidget)
    , m_capacity(new QSpinBox)
    , m_rooms(new QListWidget)
    , m_checkAllButton(ui::button(classicDistributionNames::checkAllButton, u"Tümünü Seç"_s))
    , m_totalStudents(ui::label(classicDistributionNames::totalStudents, u"0"_s))
    , m_roomCount(ui::label(classicDistributionNames::roomCount, u"0"_s))
    , m_totalCapacity(ui::label(classicDistributionNames::totalCapacity, u"0"_s))
    , m_averageStudents(ui::label(classicDistributionNames::averageStudents, u"0"_s))
    , m_levelCount(ui::label(classicDistributionNames::levelCount, u"0"_s))
    , m_mostBranches(ui::label(classicDistributionNames::mostBranches, u"0"_s))
    , m_newMethod(new QCheckBox(u"Yeni Yönteme Göre Dağıt"_s))
    , m_everyOtherSeat(new QCheckBox(u"Bir Boş Bir Dolu"_s))
    , m_nearestSeat(new QCheckBox(u"Yakın Olan En İyi Yer"_s))
    , m_distributionName(ui::textBox(classicDistributionNames::distributionName))
    , m_startButton(ui::button(classicDistributionNames::startButton, u"Dağıtma İşlemini Başlat"_s))
{
    nameOnTaskBar(u"Öğrenci Dağıtımı (Klasik)"_s);
    setKeyboardTargets(m_startButton, nullptr);
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    m_classList->setObjectName(classicDistributionNames::classList);
    m_classList->setMinimumHeight(300);
    m_classList->setFixedWidth(120);
    ui::nameByTip(m_addButton, u"Seçili sınıfı ekle"_s);
    ui::nameByTip(m_addAllButton, u"Bütün sınıfları ekle"_s);
    ui::nameByTip(m_removeButton, u"Seçili sınıfı çıkar"_s);
    ui::nameByTip(m_removeAllButton, u"Bütün sınıfları çıkar"_s);
    // Nothing is chosen yet, so there is nothing to take back.
    setRemovingEnabled(false);

    m_chosenClasses->setObjectName(classicDistributionNames::chosenClasses);
    m_chosenClasses->setColumnCount(3);
    m_chosenClasses->setHeaderLabels({u"Sınıf"_s, u"Mevcut"_s, u"Kapasitesi"_s});
    m_chosenClasses->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    m_chosenClasses->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    m_chosenClasses->setRootIsDecorated(false);
    m_chosenClasses->setSelectionMode(QAbstractItemView::SingleSelection);
    m_chosenClasses->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_chosenClasses->setAllColumnsShowFocus(true);
    m_chosenClasses->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The class name column takes the spare width instead of the last one. The table has a fixed
    // width and no horizontal scroll bar, so the columns have to fit.
    m_chosenClasses->header()->setStretchLastSection(false);
    m_chosenClasses->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_chosenClasses->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_chosenClasses->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_chosenClasses->setFixedWidth(300);

    m_capacity->setObjectName(classicDistributionNames::capacity);
    // The value is copied into a row when its class is added; changing it later affects only
    // classes added afterwards.
    m_capacity->setRange(1, 100);
    m_capacity->setValue(30);
    m_capacity->setAlignment(Qt::AlignCenter);

    m_rooms->setObjectName(classicDistributionNames::rooms);
    m_rooms->setFixedWidth(140);
    m_newMethod->setObjectName(classicDistributionNames::newMethod);
    m_everyOtherSeat->setObjectName(u"bir_bos_bir_dolu"_s);
    m_nearestSeat->setObjectName(classicDistributionNames::nearestSeat);
    m_nearestSeat->setToolTip(
        u"Özel düzenlemesi karşılanamayan öğrenci dağıtımı durdurmaz: en yakın yere oturtulur ve bitiş "
        "iletisinde adıyla yazılır."_s);
    m_everyOtherSeat->setToolTip(u"Her öğrencinin yanındaki sıra boş kalır; sınıflar kapasitelerinin en çok "
                                 "yarısı kadar öğrenci alır."_s);

    auto *moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton *b : {m_addButton, m_addAllButton, m_removeButton, m_removeAllButton})
        moves->addWidget(b);
    const QStringList levelCaptions
        = {u"9. Sınıflar>>"_s, u"10. Sınıflar>>"_s, u"11. Sınıflar>>"_s, u"12. Sınıflar>>"_s};
    for (int i = 0; i < levelCaptions.size(); ++i) {
        QPushButton *b = ui::button(u"Button%1"_s.arg(i + 2), levelCaptions[i]);
        b->setEnabled(false);
        moves->addWidget(b);
    }
    moves->addStretch();

    QLabel *classesLabel = ui::label(u"Label1"_s, u"Sınıflar"_s);
    classesLabel->setBuddy(m_classList);
    QLabel *chosenLabel = ui::label(u"Label3"_s, u"Dağıtılacak Sınıflar"_s);
    chosenLabel->setBuddy(m_chosenClasses);
    QLabel *capacityLabel = ui::label(u"Label2"_s, u"Kapasitesi"_s);
    capacityLabel->setBuddy(m_capacity);
    QLabel *roomsLabel = ui::label(u"Label4"_s, u"Sınav Yerleri"_s);
    roomsLabel->setBuddy(m_rooms);
    QLabel *nameLabel = ui::label(u"Label12"_s, u"Dağıtım İsmi Seçiniz"_s);
    nameLabel->setBuddy(m_distributionName);

    auto *capacityRow = new QHBoxLayout;
    capacityRow->addWidget(capacityLabel);
    capacityRow->addWidget(m_capacity);
    capacityRow->addStretch();

    auto *lists = new QGridLayout;
    lists->addWidget(classesLabel, 0, 0);
    lists->addWidget(m_classList, 1, 0);
    lists->addLayout(moves, 1, 1);
    lists->addWidget(chosenLabel, 0, 2);
    lists->addWidget(m_chosenClasses, 1, 2);
    lists->addLayout(capacityRow, 2, 2);
    lists->addWidget(roomsLabel, 0, 3);
    lists->addWidget(m_rooms, 1, 3);
    lists->addWidget(m_checkAllButton, 2, 3);
    // Under the class list, beside the capacity: the window stays as low as
    // the screen below the ribbon allows.
    lists->addWidget(m_nearestSeat, 2, 0);

    auto *counts = new QGridLayout;
    const QList<std::tuple<QString, QString, QLabel *>> pairs = {
        {u"Label5"_s, u"Toplam Öğrenci Sayısı: "_s, m_totalStudents},
        {u"Label6"_s, u"Toplam Sınıf Sayısı: "_s, m_roomCount},
        {u"Label7"_s, u"Toplam Sınıf Kapasitesi"_s, m_totalCapacity},
        {u"Label9"_s, u"Ortalama Öğr. Sayısı: "_s, m_averageStudents},
        {u"Label10"_s, u"Sınıf Seviye Sayısı"_s, m_levelCount},
        {u"Label8"_s, u"En Fazla Şube Sayısı"_s, m_mostBranches},
        {u"Label11"_s, u"En Kalabalık Sınıf Sayısı"_s, ui::label(classicDistributionNames::crowdedClassCount, u"0"_s)},
    };
    for (int row = 0; row < pairs.size(); ++row) {
        const auto &[name, text, value] = pairs[row];
        counts->addWidget(ui::label(name, text), row, 0);
        counts->addWidget(value, row, 1);
    }
    counts->setColumnStretch(1, 1);

    auto *start = new QVBoxLayout;
    start->addWidget(m_newMethod);
    start->addWidget(m_everyOtherSeat);
    start->addStretch();
    start->addWidget(nameLabel);
    start->addWidget(m_distributionName);
    start->addWidget(m_startButton);

    auto *lower = new QHBoxLayout;
    lower->addLayout(counts, 1);
    lower->addSpacing(24);
    lower->addLayout(start);

    auto *layout = new QVBoxLayout(this);
    // The window keeps to the size its contents ask for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(lists);
    layout->addSpacing(8);
    layout->addLayout(lower);
    layout->addWidget(ui::statusBar());

    const QList<QWidget *> tabOrder
        = {m_classList, m_addButton, m_addAllButton, m_removeButton, m_removeAllButton, m_chosenClasses, m_capacity,
            m_rooms, m_checkAllButton, m_newMethod, m_everyOtherSeat, m_nearestSeat, m_distributionName, m_startButton};
    // Each control is chained to the one before it, so a new control needs its place in the list
    // above to be reached in order.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    onClick(m_addButton, &ClassicDistributionWindow::addChosenClass);
    onClick(m_addAllButton, &ClassicDistributionWindow::addAllClasses);
    onClick(m_removeButton, &ClassicDistributionWindow::removeChosenClass);
    onClick(m_removeAllButton, &ClassicDistributionWindow::removeAllClasses);
    onClick(m_checkAllButton, &ClassicDistributionWindow::checkAllRooms);
    onClick(m_startButton, &ClassicDistributionWindow::startDistribution);
    // The spacing is part of the plan, so the shown capacity has to be worked out again when it
    // changes.
    onClick(m_everyOtherSeat, &ClassicDistributionWindow::recountCheckedRooms);
    // The double click has already selected its row by the time this arrives, so addChosenClass
    // finds the class through the selection.
    connect(m_classList, &QListWidget::itemDoubleClicked, this, [this] { guarded([this] { addChosenClass(); }); });
    // A check mark changed by mouse or keyboard: the totals never go stale.
    connect(m_rooms, &QListWidget::itemChanged, this, [this] { guarded([this] { recountCheckedRooms(); }); });
}

// Refills the list with all class names without comparing them with the chosen ones. This relies
// on the choice being empty; otherwise a class could stand in both lists.
void ClassicDistributionWindow::refreshOnShow()
{
    m_classList->clear();
    m_classList->addItems(registry::allClassNames(store()));
}

void ClassicDistributionWindow::closeEvent(QCloseEvent *event)
{
    // The choice is emptied before the base class handles the event, so the next showing starts
    // with zero totals and the add buttons enabled.
    guarded([this] { removeAllClasses(); });
    TaskWindow::closeEvent(event);
}

void ClassicDistributionWindow::addChosenClass()
{
    if (m_classList->count() == 0)
        return;
    addClass(selectedRow(m_classList));
    setRemovingEnabled(true);
    // addClass took the row out of the list, so the count has to be looked at again after it.
    if (m_classList->count() == 0)
        setAddingEnabled(false);
    showRoomTotals();
}

void ClassicDistributionWindow::addAllClasses()
{
    // Row 0 is taken each time because addClass removes it and the rest move up. The room totals,
    // which need the store, are worked out once after the loop.
    while (m_classList->count() > 0)
        addClass(0);
    setRemovingEnabled(true);
    setAddingEnabled(false);
    showRoomTotals();
}

void ClassicDistributionWindow::removeChosenClass()
{
    if (m_chosenClasses->topLevelItemCount() == 0)
        return;
    const int row = selectedRow(m_chosenClasses);
    const QTreeWidgetItem *item = m_chosenClasses->topLevelItem(row);
    // The class returns at the end of the list, not at its former place.
    m_classList->addItem(item->text(0));
    // The size is read from the row while it still exists: a total of 95 less a class of 28 leaves
    // 67.
    m_totalStudents->setText(QString::number(studentCount() - item->text(1).trimmed().toInt()));
    // The same index serves both lists because their rows are added and removed in pairs. Taking a
    // row out passes its ownership to the caller, hence the delete; `item` must not be used after
    // the second one.
    delete m_rooms->takeItem(row);
    delete m_chosenClasses->takeTopLevelItem(row);
    // Qt would select the next row; the next "<" without a choice takes the first.
    m_chosenClasses->clearSelection();
    const bool rowsLeft = m_chosenClasses->topLevelItemCount() > 0;
    setRemovingEnabled(rowsLeft);
    setAddingEnabled(true);
    // With no class left the student total is set back to 0 along with the room figures.
    if (rowsLeft)
        showRoomTotals();
    else
        clearTotals();
}

void ClassicDistributionWindow::removeAllClasses()
{
    // The names are copied back first, since clear() destroys the rows that hold them.
    for (int row = 0; row < m_chosenClasses->topLevelItemCount(); ++row)
        m_classList->addItem(m_chosenClasses->topLevelItem(row)->text(0));
    m_chosenClasses->clear();
    m_rooms->clear();
    setRemovingEnabled(false);
    setAddingEnabled(true);
    clearTotals();
}

void ClassicDistributionWindow::checkAllRooms()
{
    if (m_rooms->count() == 0)
        return;
    {
        // Each newly set mark would otherwise emit itemChanged and recount all rooms, reading the
        // store every time. The block ends before showRoomTotals, so the count is made once and
        // later clicks are heard again.
        const QSignalBlocker blocker(m_rooms);
        for (int row = 0; row < m_rooms->count(); ++row)
            m_rooms->item(row)->setCheckState(Qt::Checked);
    }
    showRoomTotals();
}

void ClassicDistributionWindow::recountCheckedRooms()
{
    showRoomTotals();
}

void ClassicDistributionWindow::startDistribution()
{
    // One snapshot of the widgets serves the whole run, so the checks and the writing work from
    // the same choice.
    const ClassicPlan plan = currentPlan();
    RankDraw draw(services().seed());
    // The function refers to the local `draw`, so it must not be kept beyond this call. Successive
    // calls move the same draw on.
    const std::function<int()> nextRank = [&draw] { return draw.next(); };
    if (m_newMethod->isChecked())
        return runNewMethod(plan, nextRank);

    // The run is worked out here and stored only by write(), so a refusal can be shown before
    // anything of the seating is written.
    const ClassicRun run(store(), plan, nextRank, m_nearestSeat->isChecked());
    if (!run.refusal().isEmpty())
        return message(run.refusal());
    showLevelCounts(plan);
    message(u"Dağıtma İşine Geçiyorum."_s);
    run.write(store());
    // The lines about nearest seats follow the closing line in the same message, one below the
    // other.
    message((QStringList{u"İşlem Bitti"_s} + nearestLines(run.nearest())).join(u'\n'));
}

// Moves one class over: a table row, a checked room and its students in the total. The button
// states and the room totals are left to the callers, which lets addAllClasses move many classes
// at the cost of one recount.
void ClassicDistributionWindow::addClass(int row)
{
    const QString name = m_classList->item(row)->text();
    // The size is counted once and kept as text in the row; currentPlan and removeChosenClass read
    // it from there, so the total subtracts exactly what was added.
    const int size = countNotExempt(store(), name);

    auto *item = new QTreeWidgetItem({name, QString::number(size), QString::number(m_capacity->value())});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    item->setTextAlignment(1, Qt::AlignCenter);
    item->setTextAlignment(2, Qt::AlignCenter);
    m_chosenClasses->addTopLevelItem(item);

    auto *room = new QListWidgetItem(name);
    room->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    // The mark is set before the item joins the list, so it raises no itemChanged while the class
    // is only half moved.
    room->setCheckState(Qt::Checked);
    m_rooms->addItem(room);

    // Must run once per class, as it builds on the label's present value: 67 shown and a class of
    // 28 give 95.
    m_totalStudents->setText(QString::number(studentCount() + size));
    // Last use of `row`: from here on the index belongs to the next class. `name` is a copy and
    // outlives the item.
    delete m_classList->takeItem(row);
    // Qt would select the next class; the next ">" without a choice takes the first.
    m_classList->clearSelection();
}

void ClassicDistributionWindow::setAddingEnabled(bool enabled)
{
    m_addButton->setEnabled(enabled);
    m_addAllButton->setEnabled(enabled);
}

void ClassicDistributionWindow::setRemovingEnabled(bool enabled)
{
    m_removeButton->setEnabled(enabled);
    m_removeAllButton->setEnabled(enabled);
}

// Works from a new plan, so it must come after the lists have changed. It does not touch the
// student total, which addClass and removeChosenClass keep.
void ClassicDistributionWindow::showRoomTotals()
{
    ClassicPlan plan = currentPlan();
    // Desks out of use are put into the plan before its capacity is asked for.
    loadDesksOutOfUse(store(), plan);
    m_roomCount->setText(QString::number(plan.rooms.size()));
    // All chosen students are divided by the checked rooms only: 95 students and 4 checked rooms
    // show 23.75.
    m_averageStudents->setText(average(studentCount(), int(plan.rooms.size())));
    m_totalCapacity->setText(QString::number(plan.capacity()));
}

void ClassicDistributionWindow::clearTotals()
{
    // The student total is more than display: studentCount reads it back, so it must return to 0
    // here for the next added class to start a correct sum.
    for (QLabel *count : {m_totalStudents, m_roomCount, m_totalCapacity, m_averageStudents})
        count->setText(u"0"_s);
}

// Filled in when a run's plan has been accepted, unlike the room totals, which follow every change
// of the choice.
void ClassicDistributionWindow::showLevelCounts(const ClassicPlan &plan)
{
    const QList<ClassicLevel> levels = buildLevels(plan.classes);
    m_levelCount->setText(levelsLabel(levels));
    m_mostBranches->setText(QString::number(mostBranches(levels)));
}

// The plan is taken by value because the desks out of use are loaded into it; the caller's plan
// stays as it was.
void ClassicDistributionWindow::runNewMethod(ClassicPlan plan, const std::function<int()> &nextRank)
{
    loadDesksOutOfUse(store(), plan);
    const QString refusal = classicRefusal(store(), plan);
    if (!refusal.isEmpty())
        return message(refusal);
    // Ranks are drawn and stored only after the refusal check, so a refused plan leaves the stored
    // ranks alone.
    StudentRanks::draw(store(), nextRank).write(store());
    for (const ChosenClass &chosen : plan.classes)
        message(levelKey(chosen.className));
}

// Collects the choice without touching the store. Desks out of use are not included;
// showRoomTotals and runNewMethod load them into their own copy.
ClassicPlan ClassicDistributionWindow::currentPlan() const
{
    ClassicPlan plan;
    for (int row = 0; row < m_chosenClasses->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = m_chosenClasses->topLevelItem(row);
        // The capacity comes from the row, not from the spin box, so classes added under different
        // values keep their own.
        plan.classes.append({item->text(0), item->text(1).trimmed().toInt(), item->text(2).toInt()});
    }
    for (int row = 0; row < m_rooms->count(); ++row) {
        const QListWidgetItem *room = m_rooms->item(row);
        // An unchecked room drops out of the rooms, but its class stays in plan.classes and its
        // students still need seats elsewhere.
        if (room->checkState() == Qt::Checked)
            plan.rooms.append(room->text());
    }
    plan.name = m_distributionName->text();
    plan.spacing = m_everyOtherSeat->isChecked() ? rooms::SeatSpacing::EveryOtherSeat : rooms::SeatSpacing::EverySeat;
    return plan;
}

int ClassicDistributionWindow::studentCount() const
{
    // The label must hold a plain number: toInt() gives 0 for text with separators or words, and
    // the next addition would start from there.
    return m_totalStudents->text().toInt();
}

} // namespace korvel::distribution
