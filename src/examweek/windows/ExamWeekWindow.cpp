/*
 * Lays out the window and keeps its lists in step with the store. refreshWeek loads the sittings,
 * the usable halls and the student counts into members, and the show methods draw from these. Row
 * i of the sittings list stands for m_week[i], which is how the chosen row leads back to its
 * sitting. Choosing a row fills the hall list; ticking a hall changes that sitting's seats and
 * with them the clashes. Unticked halls are remembered by distribution name, so they outlast a
 * reload of the week.
 */
#include "examweek/windows/ExamWeekWindow.h"

#include "examweek/Clashes.h"
#include "examweek/DeskLabels.h"
#include "examweek/SittingState.h"
#include "examweek/WeekFacts.h"
#include "prints/windows/PrintControls.h"
#include "registry/ClassNames.h"
#include "ui/CheckList.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::examweek {

namespace {

// The values are column numbers: the header labels and the texts of each row have to come in this
// order.
enum Column { Date, Hour, Exams, Students, Seats, State };

// Groups the digits the Turkish way: 1234 becomes "1.234".
QString number(qint64 value)
{
    return QLocale(QLocale::Turkish).toString(value);
}

// "9: Matematik   10: Fizik": for each level its lesson.
QString examsText(const Sitting &sitting)
{
    QStringList parts;
    for (const SittingExam &exam : sitting.exams) {
        const QString levels = exam.levels.join(u", "_s);
        // Levels that share a lesson are joined, as in "9, 10: Matematik"; an exam without levels
        // shows its lesson alone.
        parts << (levels.isEmpty() ? exam.exam.subject : levels + u": "_s + exam.exam.subject);
    }
    return parts.join(u"   "_s);
}

} // namespace

ExamWeekWindow::ExamWeekWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Sınav Haftası"_s, parent)
    , m_sittings(new QTreeWidget)
    , m_clashes(new QListWidget)
    , m_halls(ui::checkList(examWeekNames::halls))
    , m_mostInADay(new QSpinBox)
    , m_everyOtherSeat(new QCheckBox(u"Bir Boş Bir Dolu"_s))
    , m_remake(new QCheckBox(u"Dağıtılmış Oturumları Yeniden Dağıt"_s))
    , m_nearestSeat(new QCheckBox(u"Yakın Olan En İyi Yer"_s))
    , m_distributeButton(ui::button(examWeekNames::distributeButton, u"Oturumları Dağıt"_s))
    , m_cancelButton(ui::button(examWeekNames::cancelButton, u"İptal"_s))
    , m_progress(ui::progressBar(examWeekNames::progress))
    , m_step(ui::label(examWeekNames::step, {}))
    , m_programmeClass(ui::fixedList(examWeekNames::programmeClass, {}))
    , m_programmeButton(ui::button(examWeekNames::programmeButton, u"Öğrenci Sınav Programı"_s))
    , m_labelSheet(ui::fixedList(examWeekNames::labelSheet, labelSheetItems()))
    , m_labelHall(ui::fixedList(examWeekNames::labelHall, {}))
    , m_photoFolder(ui::textBox(examWeekNames::photoFolder))
    , m_photoFolderButton(ui::button(examWeekNames::photoFolderButton, u"..."_s))
    , m_labelsButton(ui::button(examWeekNames::labelsButton, u"Sıra Etiketleri"_s))
{
    // The controls were created without a parent; the layouts filled below hand them to the
    // window, which then deletes them.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildSittingPart(), 1);
    layout->addWidget(buildRunPart());
    layout->addWidget(buildPrintPart());
    setKeyboardTargets(m_distributeButton, m_sittings);
    resize(1000, 700);

    // The handlers are connected after the parts are built, so nothing set while building can call
    // them.
    onClick(m_distributeButton, &ExamWeekWindow::distributeSittings);
    onClick(m_cancelButton, &ExamWeekWindow::cancelRun);
    onClick(m_programmeButton, &ExamWeekWindow::printProgrammes);
    onClick(m_labelsButton, &ExamWeekWindow::printLabels);
    onClick(m_photoFolderButton, &ExamWeekWindow::choosePhotoFolder);
    // This also fires when showSittings sets the current row, and that is how the hall list gets
    // refilled after a reload.
    connect(m_sittings, &QTreeWidget::currentItemChanged, this, [this] { guarded([this] { showChosenSitting(); }); });
    connect(m_halls, &QListWidget::itemChanged, this, [this] { guarded([this] { hallTicked(); }); });
    // editingFinished comes when the user leaves the box or presses Enter, not from setValue, so
    // filling the box in refreshOnShow saves nothing.
    connect(m_mostInADay, &QSpinBox::editingFinished, this, [this] { guarded([this] { saveMostInADay(); }); });
    // The seat count of every sitting depends on this box, so the rows and the clashes are made
    // anew.
    connect(m_everyOtherSeat, &QCheckBox::toggled, this, [this] { guarded([this] { showSittings(); }); });
}

QWidget *ExamWeekWindow::buildSittingPart()
{
    m_sittings->setObjectName(examWeekNames::sittings);
    m_sittings->setHeaderLabels({u"Tarih"_s, u"Saat"_s, u"Sınavlar"_s, u"Öğrenci"_s, u"Yer"_s, u"Durum"_s});
    m_sittings->setRootIsDecorated(false);
    m_sittings->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The exams column takes the width that is left over; the others are as wide as their
    // contents.
    m_sittings->header()->setSectionResizeMode(Exams, QHeaderView::Stretch);
    m_sittings->header()->setStretchLastSection(false);
    for (Column column : {Date, Hour, Students, Seats, State})
        m_sittings->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    m_clashes->setObjectName(examWeekNames::clashes);
    m_clashes->setWordWrap(true);

    auto *part = new QWidget;
    auto *grid = new QGridLayout(part);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(ui::labelFor(u"Oturumlar"_s, m_sittings), 0, 0, 1, 2);
    grid->addWidget(m_sittings, 1, 0, 1, 2);
    grid->addWidget(ui::labelFor(u"Çakışmalar"_s, m_clashes), 2, 0);
    grid->addWidget(ui::labelFor(u"Seçili Oturumun Salonları"_s, m_halls), 2, 1);
    grid->addWidget(m_clashes, 3, 0);
    grid->addWidget(m_halls, 3, 1);
    grid->setRowStretch(1, 3);
    grid->setRowStretch(3, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    // The clash list is left out: it takes no input that could change a run and can be read
    // meanwhile.
    m_lockedWhileRunning << m_sittings << m_halls;
    return part;
}

QWidget *ExamWeekWindow::buildRunPart()
{
    m_mostInADay->setObjectName(examWeekNames::mostInADay);
    // setValue pulls a number outside this range to the nearer end, so a stored 15 would show as
    // 12.
    m_mostInADay->setRange(1, 12);
    m_everyOtherSeat->setObjectName(examWeekNames::everyOtherSeat);
    m_remake->setObjectName(examWeekNames::remake);
    m_nearestSeat->setObjectName(examWeekNames::nearestSeat);
    m_nearestSeat->setToolTip(u"Özel düzenlemesi karşılanamayan öğrenci oturumu durdurmaz: en yakın yere oturtulur "
                              "ve bitiş iletisinde adıyla yazılır."_s);
    // It stays off until setRunning(true), as there is nothing to cancel before.
    m_cancelButton->setEnabled(false);
    // The bar has no words beside it: it reads as what it follows.
    m_progress->setAccessibleName(u"Oturumların dağıtımı"_s);

    auto *part = new QWidget;
    auto *grid = new QGridLayout(part);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(ui::labelFor(u"Bir Sınıfın Günde En Çok Sınavı"_s, m_mostInADay), 0, 0);
    grid->addWidget(m_mostInADay, 0, 1);
    grid->addWidget(m_everyOtherSeat, 0, 2);
    grid->addWidget(m_remake, 0, 3);
    grid->addWidget(m_nearestSeat, 1, 2, 1, 2);
    grid->addWidget(m_distributeButton, 2, 0);
    grid->addWidget(m_cancelButton, 2, 1);
    grid->addWidget(m_progress, 2, 2, 1, 2);
    grid->addWidget(m_step, 3, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    // The cancel button is not among these, because setRunning switches it the other way round.
    m_lockedWhileRunning << m_mostInADay << m_everyOtherSeat << m_remake << m_nearestSeat << m_distributeButton;
    return part;
}

QWidget *ExamWeekWindow::buildPrintPart()
{
    auto *part = new QGroupBox(u"Yazdır"_s);
    auto *grid = new QGridLayout(part);
    grid->addWidget(ui::labelFor(u"Sınıf"_s, m_programmeClass), 0, 0);
    grid->addWidget(m_programmeClass, 0, 1);
    grid->addWidget(m_programmeButton, 0, 2, 1, 2);
    grid->addWidget(ui::labelFor(u"Etiket Kağıdı"_s, m_labelSheet), 1, 0);
    grid->addWidget(m_labelSheet, 1, 1);
    grid->addWidget(ui::labelFor(u"Salon"_s, m_labelHall), 1, 2);
    grid->addWidget(m_labelHall, 1, 3);
    auto *photoRow = new QHBoxLayout;
    photoRow->addWidget(m_photoFolder, 1);
    photoRow->addWidget(m_photoFolderButton);
    grid->addWidget(ui::labelFor(u"Öğrenci Resimleri Konumu"_s, m_photoFolder), 2, 0);
    grid->addLayout(photoRow, 2, 1, 1, 3);
    grid->addWidget(m_labelsButton, 3, 2, 1, 2);
    m_photoFolderButton->setAccessibleName(u"Öğrenci Resimleri Konumu Seç"_s);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // Disabling the group box disables the controls inside it, so one entry locks them all.
    m_lockedWhileRunning << part;
    return part;
}

void ExamWeekWindow::refreshOnShow()
{
    m_mostInADay->setValue(mostExamsInADay(store()));
    // Read before the list is refilled, which would lose the choice.
    const QString chosenClass = m_programmeClass->currentText();
    prints::fillWithHepsi(m_programmeClass, registry::classNamesWithoutEmptyName(store()));
    // The choice is found again by its text, as rows may have moved. A class that is gone gives
    // -1, which becomes the first row.
    m_programmeClass->setCurrentIndex(std::max(0, m_programmeClass->findText(chosenClass)));
    refreshWeek();
}

// Replaces the three members together and then redraws, so that the rows match the loaded week. A
// pointer obtained from chosenSitting does not survive this call.
void ExamWeekWindow::refreshWeek()
{
    m_week = loadSittings(store());
    m_usableHalls = usableHalls(store());
    m_students = studentsTakingPart(store());
    showSittings();
}

// Takes the halls left out for this sitting from the usable ones: A, B and C with B left out give
// A and C. A sitting with nothing remembered gets every usable hall, and so does a hall added
// later count as ticked.
QList<distribution::WizardHall> ExamWeekWindow::hallsOf(const Sitting &sitting) const
{
    const QStringList leftOut = m_hallsLeftOut.value(sitting.distributionName());
    QList<distribution::WizardHall> halls = m_usableHalls;
    halls.removeIf([&leftOut](const distribution::WizardHall &hall) { return leftOut.contains(hall.place); });
    return halls;
}

// One count per sitting, in the order of m_week; callers match the two by index.
QList<qint64> ExamWeekWindow::seatsBySitting()
{
    QList<qint64> seats;
    for (const Sitting &sitting : m_week)
        seats << usableSeatCount(store(), hallsOf(sitting), m_everyOtherSeat->isChecked());
    return seats;
}

void ExamWeekWindow::showSittings()
{
    // The row is remembered by position, because clear() deletes the items. No current row gives
    // -1, which becomes 0.
    const int chosen = std::max(0, m_sittings->indexOfTopLevelItem(m_sittings->currentItem()));
    const QList<qint64> seats = seatsBySitting();
    m_sittings->clear();
    for (qsizetype i = 0; i < m_week.size(); ++i) {
        const Sitting &sitting = m_week[i];
        // Creating the item with the list as its parent appends it. A date that could not be read
        // as a day is shown as the text it was stored with.
        auto *item = new QTreeWidgetItem(m_sittings,
            {sitting.day.isValid() ? sitting.day.toString(u"dd.MM.yyyy"_s) : sitting.date, sitting.hour,
                examsText(sitting), number(sittingStudents(sitting, m_students)), number(seats[i]),
                sittingState(store(), sitting).text()});
        item->setToolTip(Exams, sitting.distributionName());
    }
    // With row 5 chosen before and 3 rows now, row 2 becomes current. Setting it reaches
    // showChosenSitting through the signal; an empty list has no row to set, so there the method
    // is called directly to empty the hall lists.
    if (m_sittings->topLevelItemCount() > 0)
        m_sittings->setCurrentItem(m_sittings->topLevelItem(std::min(chosen, m_sittings->topLevelItemCount() - 1)));
    else
        showChosenSitting();
    showClashes();
}

void ExamWeekWindow::showClashes()
{
    m_clashes->clear();
    // The same facts as in clashesAllowRun, so the list shows what a run started now would meet.
    const QList<Clash> clashes = findClashes(
        m_week, {registry::classNamesWithoutEmptyName(store()), m_students, seatsBySitting(), m_mostInADay->value()});
    for (const Clash &clash : clashes) {
        auto *item = new QListWidgetItem(clash.text, m_clashes);
        // Red marks the clashes that refuse a run; the others merely raise a question.
        if (stopsDistribution(clash.kind))
            item->setForeground(QColor(0xb0, 0x00, 0x20));
    }
    // A line of its own tells an empty calendar from a week without clashes.
    if (clashes.isEmpty())
        new QListWidgetItem(m_week.isEmpty() ? u"Sınav takviminde oturum yok."_s : u"Çakışma yok."_s, m_clashes);
}

// Null when no row is current. The pointer leads into m_week and holds until the week is loaded
// again.
const Sitting *ExamWeekWindow::chosenSitting() const
{
    const int row = m_sittings->indexOfTopLevelItem(m_sittings->currentItem());
    return row >= 0 && row < m_week.size() ? &m_week[row] : nullptr;
}

void ExamWeekWindow::showChosenSitting()
{
    const Sitting *sitting = chosenSitting();
    // Filling the list and setting its ticks would otherwise fire itemChanged, and hallTicked
    // would store a half-built list as the user's choice.
    const QSignalBlocker quiet(m_halls);
    // Both lists are emptied before the check below, so that no halls of an earlier sitting remain
    // when none is chosen.
    m_halls->clear();
    m_labelHall->clear();
    if (!sitting)
        return;
    QStringList places;
    for (const distribution::WizardHall &hall : m_usableHalls)
        places << hall.place;
    ui::fillCheckList(m_halls, places);
    const QStringList leftOut = m_hallsLeftOut.value(sitting->distributionName());
    // Row i was filled from places[i], so the two can be matched by index.
    for (int i = 0; i < m_halls->count(); ++i)
        m_halls->item(i)->setCheckState(leftOut.contains(places[i]) ? Qt::Unchecked : Qt::Checked);
    // These halls come from the sitting's stored distribution, not from the ticks above, which
    // concern the next run.
    prints::fillWithHepsi(m_labelHall, sittingHalls(store(), *sitting));
    m_labelHall->setCurrentIndex(0);
}

// Reads the whole list anew instead of following the one changed tick: with A ticked and B not,
// the sitting's entry becomes just B. The entry lives in this window and is not written to the
// store.
void ExamWeekWindow::hallTicked()
{
    const Sitting *sitting = chosenSitting();
    if (!sitting)
        return;
    QStringList leftOut;
    for (int i = 0; i < m_halls->count(); ++i) {
        if (m_halls->item(i)->checkState() != Qt::Checked)
            leftOut << m_halls->item(i)->text();
    }
    m_hallsLeftOut.insert(sitting->distributionName(), leftOut);
    // Only the one cell is changed. showSittings would rebuild the hall list while that list is
    // still reporting its own change.
    m_sittings->currentItem()->setText(
        Seats, number(usableSeatCount(store(), hallsOf(*sitting), m_everyOtherSeat->isChecked())));
    showClashes();
}

void ExamWeekWindow::saveMostInADay()
{
    // editingFinished also comes when nothing was changed; then there is nothing to write.
    if (m_mostInADay->value() == mostExamsInADay(store()))
        return;
    setMostExamsInADay(store(), m_mostInADay->value());
    showClashes();
}

} // namespace korvel::examweek
