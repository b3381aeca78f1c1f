/*
 * The window where the school sets the invigilation rules, has duties assigned, corrects them by
 * hand and prints them. It works on m_record, a copy of the week that refreshWeek loads and shows;
 * the handlers that write to the store call refreshWeek afterwards, so the list and later checks
 * follow what is stored. Selected rows are turned back into duties by chosenDuties, which feeds
 * the swap, the replacement and the notices. Refreshing rebuilds the list and loses the selection,
 * so a handler needing both reads the selection first.
 */
#include "invigilation/windows/InvigilationWindow.h"

#include "invigilation/DutyAudit.h"
#include "invigilation/DutyPrints.h"
#include "prints/SchoolYear.h"
#include "prints/windows/PrintControls.h"
#include "rooms/Halls.h"
#include "store/SchoolName.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::invigilation {

namespace {

// Serves both as the first entry of the sitting list and as the text chosenSitting compares with,
// so the two cannot drift apart.
const QString wholeWeek = u"Bütün Hafta"_s;
// The order must match the header labels and the texts given to each row in refreshWeek, because
// chosenDuties reads cells by these numbers.
enum Column { SittingColumn, HallColumn, TeacherColumn, CountColumn };

// A duty may name a teacher the week does not hold; the row then shows a placeholder instead of
// following a null pointer.
QString teacherName(const Week &week, int id)
{
    const Teacher *teacher = teacherOf(week, id);
    return teacher ? teacher->name : u"(kayıtlı değil)"_s;
}

} // namespace

// Only builds and connects the controls; the store is first read in refreshOnShow, so the lists
// start without halls or duties.
InvigilationWindow::InvigilationWindow(ui::Services &services, QWidget *parent)
    : TaskWindow(services, u"Gözetmen Görevleri"_s, parent)
    , m_twoAbove(ui::numberBox(invigilationNames::twoAbove))
    , m_ownBranch(new QCheckBox(u"Öğretmen kendi branşının sınavında görev almasın"_s))
    , m_saveSettingsButton(ui::button(invigilationNames::saveSettingsButton, u"Kuralları Kaydet"_s))
    , m_hall(ui::fixedList(invigilationNames::hall, {}))
    , m_hallCount(ui::numberBox(invigilationNames::hallCount))
    , m_hallCountButton(ui::button(invigilationNames::hallCountButton, u"Salona Uygula"_s))
    , m_sitting(ui::fixedList(invigilationNames::sitting, {wholeWeek}))
    , m_afresh(new QCheckBox(u"Baştan planla (var olan görevler korunmaz)"_s))
    , m_assignButton(ui::button(invigilationNames::assignButton, u"Gözetmenleri Ata"_s))
    , m_duties(new QTreeWidget)
    , m_swapButton(ui::button(invigilationNames::swapButton, u"Seçili İki Görevi Değiştir"_s))
    , m_replacement(ui::fixedList(invigilationNames::replacement, {}))
    , m_replaceButton(ui::button(invigilationNames::replaceButton, u"Yerine Ata"_s))
    , m_auditButton(ui::button(invigilationNames::auditButton, u"Denetle"_s))
    , m_chartButton(ui::button(invigilationNames::chartButton, u"Gözetmen Görev Çizelgesi"_s))
    , m_hallListButton(ui::button(invigilationNames::hallListButton, u"Salon Gözetmen Listesi"_s))
    , m_noticeButton(ui::button(invigilationNames::noticeButton, u"Görev Tebliğ Belgesi"_s))
{
    setKeyboardTargets(m_assignButton, m_twoAbove);
    m_ownBranch->setObjectName(invigilationNames::ownBranch);
    m_ownBranch->setAccessibleName(m_ownBranch->text());
    m_afresh->setObjectName(invigilationNames::afresh);
    m_afresh->setAccessibleName(m_afresh->text());
    // An empty box means that the general rule decides, as setHallCount stores no number for it.
    m_hallCount->setPlaceholderText(u"kurala göre"_s);

    auto *rules = new QGroupBox(u"Salon başına gözetmen"_s);
    auto *rulesGrid = new QGridLayout(rules);
    rulesGrid->addWidget(ui::labelFor(u"Bu sayıdan kalabalık salona iki gözetmen"_s, m_twoAbove), 0, 0);
    rulesGrid->addWidget(m_twoAbove, 0, 1);
    rulesGrid->addWidget(m_ownBranch, 0, 2);
    rulesGrid->addWidget(m_saveSettingsButton, 0, 3);
    rulesGrid->addWidget(ui::labelFor(u"Salon"_s, m_hall), 1, 0);
    rulesGrid->addWidget(m_hall, 1, 1);
    rulesGrid->addWidget(ui::labelFor(u"Salonun gözetmen sayısı"_s, m_hallCount), 1, 2);
    rulesGrid->addWidget(m_hallCount, 1, 3);
    rulesGrid->addWidget(m_hallCountButton, 1, 4);

    auto *run = new QHBoxLayout;
    run->addWidget(ui::labelFor(u"Oturum"_s, m_sitting));
    run->addWidget(m_sitting, 1);
    run->addWidget(m_afresh);
    run->addWidget(m_assignButton);

    m_duties->setObjectName(invigilationNames::dutyList);
    m_duties->setAccessibleName(u"Görevler"_s);
    m_duties->setHeaderLabels({u"Oturum"_s, u"Salon"_s, u"Gözetmen"_s, u"Görev Sayısı"_s});
    m_duties->setRootIsDecorated(false);
    m_duties->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_duties->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_duties->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Set after the general mode, which would otherwise overwrite it; the teacher column takes the
    // width the others leave.
    m_duties->header()->setSectionResizeMode(TeacherColumn, QHeaderView::Stretch);
    m_duties->header()->setStretchLastSection(false);

    auto *hand = new QHBoxLayout;
    hand->addWidget(m_swapButton);
    hand->addWidget(ui::labelFor(u"Yerine"_s, m_replacement));
    hand->addWidget(m_replacement, 1);
    hand->addWidget(m_replaceButton);

    auto *prints = new QHBoxLayout;
    for (QPushButton *b : {m_auditButton, m_chartButton, m_hallListButton, m_noticeButton})
        prints->addWidget(b);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rules);
    layout->addLayout(run);
    layout->addWidget(m_duties, 1);
    layout->addLayout(hand);
    layout->addLayout(prints);
    resize(980, 600);

    connect(m_duties, &QTreeWidget::itemSelectionChanged, this, [this] { guarded([this] { fillCandidates(); }); });
    onClick(m_saveSettingsButton, &InvigilationWindow::saveRules);
    onClick(m_hallCountButton, &InvigilationWindow::setHallCount);
    onClick(m_assignButton, &InvigilationWindow::assign);
    onClick(m_swapButton, &InvigilationWindow::swapChosen);
    onClick(m_replaceButton, &InvigilationWindow::replaceChosen);
    onClick(m_auditButton, &InvigilationWindow::audit);
    onClick(m_chartButton, &InvigilationWindow::printChart);
    onClick(m_hallListButton, &InvigilationWindow::printHallLists);
    onClick(m_noticeButton, &InvigilationWindow::printNotices);
}

// Puts the stored rules back into the controls, so edits that were not saved are gone when the
// window is shown again.
void InvigilationWindow::refreshOnShow()
{
    const InvigilationSettings settings = loadSettings(store());
    m_twoAbove->setText(QString::number(settings.twoAbove));
    m_ownBranch->setChecked(settings.avoidOwnBranch);
    // Remembered before clear(), which empties the current text. If the hall no longer exists,
    // findText gives -1 and max turns it into 0, the first hall.
    const QString hall = m_hall->currentText();
    m_hall->clear();
    for (const rooms::Hall &h : rooms::allHalls(store()))
        m_hall->addItem(h.place);
    m_hall->setCurrentIndex(std::max(0, m_hall->findText(hall)));
    refreshWeek();
}

void InvigilationWindow::refreshWeek()
{
    // Settings are loaded afresh too, since the number of invigilators each hall needs is worked
    // out from them while the week loads.
    m_record = loadWeek(store(), loadSettings(store()));
    const QString sitting = m_sitting->currentText();
    m_sitting->clear();
    m_sitting->addItem(wholeWeek);
    for (const PlanSitting &s : m_record.week.sittings)
        m_sitting->addItem(s.key());
    // The chosen sitting survives the refresh when it is still in the week; otherwise index 0
    // selects the whole week.
    m_sitting->setCurrentIndex(std::max(0, m_sitting->findText(sitting)));

    // Keeps the selection signal from running fillCandidates while the list is being emptied and
    // refilled. The candidates are cleared by hand at the end for the same reason.
    const QSignalBlocker blocker(m_duties);
    m_duties->clear();
    for (const PlanSitting &s : m_record.week.sittings) {
        for (const PlanHall &h : s.halls) {
            // Walking sittings, then halls, then duties puts the rows in the order of the plan. A
            // duty whose sitting or hall is not in the week gets no row, so it cannot be selected
            // here.
            for (const Duty &d : m_record.week.duties) {
                if (d.sitting != s.key() || d.hall != h.name)
                    continue;
                // The last column is the teacher's count over the whole week, so a teacher with
                // three duties shows 3 on each of the three rows.
                auto *item = new QTreeWidgetItem(m_duties,
                    {s.key(), h.name, teacherName(m_record.week, d.teacher),
                        QString::number(dutyCount(m_record.week, d.teacher))});
                // The number travels with the row because the shown name may be the placeholder,
                // and the store knows teachers by number.
                item->setData(TeacherColumn, Qt::UserRole, d.teacher);
            }
        }
    }
    m_replacement->clear();
}

// Rebuilds each duty from its row. Sitting and hall must stay exactly the stored texts, since
// updateDuty looks the duty up by them; do not shorten or reformat them for display.
QList<Duty> InvigilationWindow::chosenDuties() const
{
    QList<Duty> chosen;
    for (const QTreeWidgetItem *item : m_duties->selectedItems())
        chosen.append(
            {item->text(SittingColumn), item->text(HallColumn), item->data(TeacherColumn, Qt::UserRole).toInt()});
    return chosen;
}

// Empty stands for the whole week, as assignInvigilators and buildHallInvigilatorList expect.
QString InvigilationWindow::chosenSitting() const
{
    return m_sitting->currentText() == wholeWeek ? QString() : m_sitting->currentText();
}

void InvigilationWindow::fillCandidates()
{
    m_replacement->clear();
    const QList<Duty> chosen = chosenDuties();
    // Candidates depend on one particular duty, so with none or several selected the list stays
    // empty.
    if (chosen.size() != 1)
        return;
    for (const int id : replacementCandidates(m_record.week, chosen.first())) {
        // The teacher's number is stored as item data, which replaceChosen reads; the text with
        // the count is for the eye.
        m_replacement->addItem(
            u"%1 (%2 görev)"_s.arg(teacherName(m_record.week, id)).arg(dutyCount(m_record.week, id)), id);
    }
}

void InvigilationWindow::saveRules()
{
    // Starts from the stored settings so that the halls' own numbers, which are not among these
    // controls, survive the save.
    InvigilationSettings settings = loadSettings(store());
    settings.twoAbove = m_twoAbove->text().toInt();
    settings.avoidOwnBranch = m_ownBranch->isChecked();
    // toInt gives 0 for text that is no number, so such input is refused together with 0 and
    // nothing is saved.
    if (m_twoAbove->text().isEmpty() || settings.twoAbove <= 0) {
        message(u"İki gözetmen için salon mevcudunu 1 ya da daha büyük bir sayı olarak yazınız."_s);
        m_twoAbove->setFocus();
        return;
    }
    saveSettings(store(), settings);
    refreshWeek();
}

void InvigilationWindow::setHallCount()
{
    if (m_hall->currentText().isEmpty()) {
        message(u"Önce salonlar tanımlanmalıdır."_s);
        return;
    }
    // Loaded from the store and not from the controls, so a threshold typed but not yet saved is
    // not stored along with the hall's number.
    InvigilationSettings settings = loadSettings(store());
    // An empty box reads as 0, and saveSettings writes no row for 0: applying an empty box takes
    // the hall's own number away, while 3 makes it need three invigilators.
    settings.perHall.insert(m_hall->currentText(), m_hallCount->text().toInt());
    saveSettings(store(), settings);
    refreshWeek();
}

void InvigilationWindow::assign()
{
    const Assignment done = assignInvigilators(store(), chosenSitting(), m_afresh->isChecked());
    // Comes before the messages, so the list behind them already shows the stored state, whether
    // or not the plan was written.
    refreshWeek();
    QString undistributed;
    if (!done.undistributed.isEmpty())
        undistributed
            = u"\n\nDağıtımı yapılmamış oturumlara gözetmen atanmadı: %1."_s.arg(done.undistributed.join(u", "_s));
    // Without a distributed sitting there was nothing to plan, and the messages about filled or
    // short halls would mislead.
    if (m_record.week.sittings.isEmpty()) {
        message(u"Dağıtımı yapılmış oturum yok; önce sınav haftasının dağıtımlarını yapınız."_s + undistributed);
        return;
    }
    if (!done.plan.isComplete()) {
        QStringList lines;
        for (const Shortfall &s : done.plan.shortfalls)
            lines << shortfallText(s);
        QString text
            = u"Gözetmenler atanamadı; hiçbir görev değiştirilmedi. Eksik kalan salonlar:\n"_s + lines.join(u'\n');
        // Offered only when the trial run filled the halls, since planning afresh gives up the
        // stored duties and is left to the user to choose.
        if (done.fillsAfresh)
            text += u"\n\n\"Baştan planla\" işaretlenip yeniden atanırsa bütün salonlar doluyor."_s;
        message(ui::Title(u"Gözetmenleri Ata"_s), text + undistributed);
        return;
    }
    message(ui::Title(u"Gözetmenleri Ata"_s),
        u"Gözetmenler atandı: %1 görev korundu, %2 yeni görev verildi, %3 görev kaldırıldı. Her salonda gereken "
        "sayıda gözetmen var; hiçbir öğretmen bir oturumda iki salonda, giremeyeceği bir oturumda ya da görev "
        "sınırının üstünde değil."_s.arg(done.plan.kept)
                .arg(done.plan.added)
                .arg(done.plan.dropped)
            + undistributed);
}

void InvigilationWindow::swapChosen()
{
    const QList<Duty> chosen = chosenDuties();
    if (chosen.size() != 2) {
        message(u"Yerleri değiştirilecek iki görevi listeden seçiniz."_s);
        return;
    }
    // Checked against the week as last loaded. If another computer has changed one of the duties
    // since, swapDuties finds no matching row and throws before its commit.
    if (const QString refusal = swapRefusal(m_record.week, chosen[0], chosen[1]); !refusal.isEmpty()) {
        message(ui::Title(u"Görev Değiştir"_s), u"Görevler değiştirilmedi: "_s + refusal);
        return;
    }
    swapDuties(store(), chosen[0], chosen[1]);
    refreshWeek();
}

void InvigilationWindow::replaceChosen()
{
    const QList<Duty> chosen = chosenDuties();
    // The index is -1 when the list of candidates is empty, and then there is no teacher number to
    // read.
    if (chosen.size() != 1 || m_replacement->currentIndex() < 0) {
        message(u"Bir görev ve yerine atanacak öğretmeni seçiniz."_s);
        return;
    }
    const int teacher = m_replacement->currentData().toInt();
    // Asked again although the list was filled through the same check, so the write does not
    // depend on how the list came about.
    if (const QString refusal = replaceRefusal(m_record.week, chosen[0], teacher); !refusal.isEmpty()) {
        message(ui::Title(u"Yerine Ata"_s), u"Görev değiştirilmedi: "_s + refusal);
        return;
    }
    replaceDuty(store(), chosen[0], teacher);
    refreshWeek();
}

void InvigilationWindow::audit()
{
    // Loads the week again, so that the audit covers what is stored now, including changes made on
    // other computers.
    refreshWeek();
    const Week &week = m_record.week;
    message(ui::Title(u"Gözetmen Denetimi"_s),
        auditText(auditDuties(week.sittings, week.teachers, week.duties, week.rules)));
}

// The last step of the three prints: it shows m_report, which the caller must have built just
// before.
void InvigilationWindow::deliverPrint(const QString &title)
{
    prints::deliver(
        m_report, services(), prints::Output::Preview, {prints::PrintKind::InvigilatorDuties, {}, {}, {}, title, {}});
}

void InvigilationWindow::printChart()
{
    refreshWeek();
    buildDutyChart(m_report, m_record.week, {store::schoolName(store()), prints::schoolYearLabel(services().today())});
    deliverPrint(u"Gözetmen Görev Çizelgesi"_s);
}

void InvigilationWindow::printHallLists()
{
    refreshWeek();
    // chosenSitting is read after the refresh, so it names a sitting of the loaded week, or is
    // empty and gives a sheet for each sitting.
    buildHallInvigilatorList(m_report, m_record.week,
        {store::schoolName(store()), prints::schoolYearLabel(services().today())}, chosenSitting());
    deliverPrint(u"Salon Gözetmen Listesi"_s);
}

void InvigilationWindow::printNotices()
{
    // Collected before refreshWeek, which empties the list and the selection with it. A teacher
    // with three selected duties is taken once, for one sheet; with nothing selected the list
    // stays empty, which stands for each teacher with a duty.
    QList<int> teachers;
    for (const Duty &d : chosenDuties()) {
        if (!teachers.contains(d.teacher))
            teachers.append(d.teacher);
    }
    refreshWeek();
    // Tested after the refresh, on the duties now stored, so that no empty document is previewed.
    if (m_record.week.duties.isEmpty()) {
        message(u"Tebliğ edilecek görev yok; önce gözetmenleri atayınız."_s);
        return;
    }
    buildDutyNotices(
        m_report, m_record.week, {store::schoolName(store()), prints::schoolYearLabel(services().today())}, teachers);
    deliverPrint(u"Görev Tebliğ Belgesi"_s);
}

} // namespace korvel::invigilation
