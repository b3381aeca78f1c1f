/*
 * Changes the seating of one hall by hand and keeps the drawn plan in step with the store.
 * Choosing a distribution fills the hall list, and choosing a hall builds its sheet and gives it
 * to the board with the desks, levels and readings. The board only reports what the user did;
 * moves, swaps, additions and removals become a HandChange, which apply checks, stores and records
 * before the hall is read again. Seats count from 1, and 0 stands for no desk. The list of changes
 * on screen and m_done grow and shrink together, which undo relies on.
 */
#include "distribution/windows/HallEditWindow.h"

#include "distribution/ArrangementAudit.h"
#include "distribution/DeskReadings.h"
#include "distribution/DistributionAudit.h"
#include "distribution/DistributionRows.h"
#include "distribution/NeighbourMessage.h"
#include "distribution/windows/SeatBoard.h"
#include "rooms/Halls.h"
#include "rooms/UsableSeats.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

namespace {

// The sheet at 96 dpi: one pixel a report unit.
constexpr qreal sheetDpi = 96;
// A factor, not an amount added, so zooming in and then out returns to the start: 1 to 1.25 and
// back to 1, unless the board's limits cut in.
constexpr qreal zoomStep = 1.25;

} // namespace

HallEditWindow::HallEditWindow(ui::Services &services, distribution::HallSheets &sheets, QWidget *parent)
    : TaskWindow(services, u"Salon Düzenle"_s, parent)
    , m_sheets(sheets)
    , m_distribution(ui::fixedList(u"dagitim"_s, {}))
    , m_hall(ui::fixedList(u"salon"_s, {}))
    , m_otherHall(ui::fixedList(u"hedef_salon"_s, {}))
    , m_moveButton(ui::button(u"tasi"_s, u"Seçili Öğrenciyi Bu Salona Taşı"_s))
    , m_lateStudent(ui::fixedList(u"eklenecek_ogrenci"_s, {}))
    , m_addButton(ui::button(u"ogrenci_ekle"_s, u"Öğrenci Ekle"_s))
    , m_removeButton(ui::button(u"cikar"_s, u"Çıkar"_s))
    , m_undoButton(ui::button(hallEditNames::undoButton, u"Geri Al"_s))
    , m_changes(new QListWidget)
    , m_audit(ui::label(hallEditNames::audit, {}))
    , m_chosenDesk(ui::label(u"secili_sira"_s, u"Sıra seçilmedi"_s))
    , m_outOfDate(ui::label(u"eski_baskilar"_s, {}))
    , m_boardArea(new QScrollArea)
    , m_board(new SeatBoard)
    , m_fitButton(ui::button(u"sigdir"_s, u"Sığdır"_s))
    , m_zoomInButton(ui::button(u"buyut"_s, u"Büyüt"_s))
    , m_zoomOutButton(ui::button(u"kucult"_s, u"Küçült"_s))
{
    m_changes->setObjectName(hallEditNames::changes);
    m_audit->setWordWrap(true);
    m_chosenDesk->setWordWrap(true);
    m_outOfDate->setWordWrap(true);
    m_outOfDate->setStyleSheet(u"color: #b00020;"_s);
    m_addButton->setToolTip(u"Boş bir sıra seçiliyse oraya, değilse komşu kuralını en az bozan boş sıraya oturtur."_s);
    m_moveButton->setToolTip(u"Öğrenci seçilen salonda komşu kuralını en az bozan boş sıraya oturur."_s);

    auto *form = new QFormLayout;
    form->addRow(ui::labelFor(u"Dağıtım"_s, m_distribution), m_distribution);
    form->addRow(ui::labelFor(u"Salon"_s, m_hall), m_hall);

    auto *left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(m_chosenDesk);
    left->addWidget(ui::labelFor(u"Başka salona taşı"_s, m_otherHall));
    left->addWidget(m_otherHall);
    left->addWidget(m_moveButton);
    left->addWidget(ui::labelFor(u"Dağıtımda olmayan öğrenci"_s, m_lateStudent));
    left->addWidget(m_lateStudent);
    auto *addRemove = new QHBoxLayout;
    addRemove->addWidget(m_addButton);
    addRemove->addWidget(m_removeButton);
    left->addLayout(addRemove);
    left->addWidget(ui::labelFor(u"Yapılan değişiklikler"_s, m_changes));
    left->addWidget(m_changes, 1);
    left->addWidget(m_undoButton);
    left->addWidget(m_audit);
    left->addWidget(m_outOfDate);

    m_boardArea->setObjectName(u"plan_alani"_s);
    m_boardArea->setAccessibleName(u"Oturma Planı"_s);
    // The scroll area owns the board from here on. It is left at its default of not resizing its
    // widget, so the board keeps the fixed size its zoom gives it and can be scrolled when larger
    // than the viewport.
    m_boardArea->setWidget(m_board);
    m_boardArea->setAlignment(Qt::AlignHCenter);
    // The viewport is watched and not the window, because its size is the one the fitting is
    // worked out from.
    m_boardArea->viewport()->installEventFilter(this);
    m_fitButton->setShortcut(Qt::CTRL | Qt::Key_0);
    m_zoomInButton->setShortcut(QKeySequence::ZoomIn);
    m_zoomOutButton->setShortcut(QKeySequence::ZoomOut);
    m_fitButton->setToolTip(u"Bütün sıraları pencereye sığdırır (Ctrl+0)."_s);
    m_zoomInButton->setToolTip(u"Planı büyütür (Ctrl++)."_s);
    m_zoomOutButton->setToolTip(u"Planı küçültür (Ctrl+-)."_s);
    auto *keys = ui::label(u"klavye_ipucu"_s,
        u"Oklar: sıra seçer · Boşluk: öğrenciyi alır · Enter: bırakır ya da yer değiştirir · Esc: vazgeçer"_s);
    keys->setWordWrap(true);
    auto *zoomRow = new QHBoxLayout;
    zoomRow->addWidget(keys, 1);
    for (QPushButton *b : {m_fitButton, m_zoomInButton, m_zoomOutButton})
        zoomRow->addWidget(b);
    auto *right = new QVBoxLayout;
    right->addLayout(zoomRow);
    right->addWidget(m_boardArea, 1);

    auto *layout = new QHBoxLayout(this);
    auto *leftBox = new QWidget;
    leftBox->setLayout(left);
    leftBox->setFixedWidth(330);
    layout->addWidget(leftBox);
    layout->addLayout(right, 1);
    resize(1150, 600);
    setTabOrder(m_hall, m_board);

    onClick(m_moveButton, &HallEditWindow::moveToOtherHall);
    onClick(m_addButton, &HallEditWindow::addChosenStudent);
    onClick(m_removeButton, &HallEditWindow::removeChosenStudent);
    onClick(m_undoButton, &HallEditWindow::undoLastChange);
    // This signal also fires when code changes the list, which is why refreshOnShow and listHalls
    // block it while they refill. The handlers take no index: they read the current text.
    connect(m_distribution, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { listHalls(); }); });
    connect(m_hall, &QComboBox::currentIndexChanged, this, [this] { guarded([this] { showHall(); }); });
    connect(m_board, &SeatBoard::studentDropped, this,
        [this](int from, int to) { guarded([this, from, to] { dropStudent(from, to); }); });
    // chooseDesk calls the board's choose() again. That emits no signal, so the two do not call
    // each other in a circle.
    connect(m_board, &SeatBoard::deskChosen, this, &HallEditWindow::chooseDesk);
    // The signal carries the picked seat, or 0 when the student is let go. The chosen desk has not
    // changed, so it is passed again merely to renew the text.
    connect(m_board, &SeatBoard::studentPicked, this, [this] { chooseDesk(m_board->chosen()); });
    connect(m_fitButton, &QPushButton::clicked, this, [this] { zoomBoard(0); });
    connect(m_zoomInButton, &QPushButton::clicked, this, [this] { zoomBoard(m_board->zoom() * zoomStep); });
    connect(m_zoomOutButton, &QPushButton::clicked, this, [this] { zoomBoard(m_board->zoom() / zoomStep); });
}

bool HallEditWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A zoom the user set by button survives resizing; only a fitted board is fitted again. The
    // event is passed on either way.
    if (watched == m_boardArea->viewport() && event->type() == QEvent::Resize && m_fitting)
        zoomBoard(0);
    return TaskWindow::eventFilter(watched, event);
}

void HallEditWindow::zoomBoard(qreal zoom)
{
    m_fitting = zoom <= 0;
    // Fitting leaves room for no scroll bar: every desk is in sight.
    m_board->setZoom(m_fitting ? m_board->zoomToFit(m_boardArea->viewport()->size()) : zoom);
}

void HallEditWindow::refreshOnShow()
{
    const QString chosen = distributionName();
    // Clearing and refilling would each set off listHalls on a half-filled list. It is blocked
    // here and called once at the end.
    const QSignalBlocker quiet(m_distribution);
    m_distribution->clear();
    m_distribution->addItems(distributionNames(store(), ListOrder::Ascending));
    // findText gives -1 for a distribution that is no longer there, and qMax turns that into the
    // first entry. With an empty list nothing is selected and the name is empty.
    m_distribution->setCurrentIndex(qMax(0, m_distribution->findText(chosen)));
    // Undo reaches back no further than this refresh; the stored changes themselves stay.
    m_done.clear();
    m_changes->clear();
    listHalls();
}

QString HallEditWindow::distributionName() const
{
    return m_distribution->currentText();
}

QString HallEditWindow::hallName() const
{
    return m_hall->currentText();
}

void HallEditWindow::listHalls()
{
    // Read before the list is cleared, so that a hall of the same name stays selected when the
    // distribution changes.
    const QString chosen = hallName();
    {
        const QSignalBlocker quiet(m_hall);
        m_hall->clear();
        m_hall->addItems(hallsOf(store(), distributionName(), ListOrder::Ascending));
        m_hall->setCurrentIndex(qMax(0, m_hall->findText(chosen)));
    }
    // Filled from the list of halls itself and not from those of the distribution, so it may offer
    // a hall the distribution does not use yet. No handler hangs on this list, so its signals need
    // no blocking.
    m_otherHall->clear();
    for (const rooms::Hall &hall : rooms::allHalls(store()))
        m_otherHall->addItem(hall.place);
    showHall();
}

void HallEditWindow::showHall()
{
    m_outOfDate->setText(m_sheets.outOfDateLines(distributionName()).join(u'\n'));
    // The text is for reading; addChosenStudent takes the class name and number from the item's
    // data, in that order.
    m_lateStudent->clear();
    for (const distribution::UnseatedStudent &s : distribution::unseatedStudents(store(), distributionName()))
        m_lateStudent->addItem(u"%1 %2 %3"_s.arg(s.className).arg(s.studentNumber).arg(s.name),
            QVariantList{s.className, s.studentNumber});

    const QString hall = hallName();
    // An empty answer from buildSheet means the sheet was built; otherwise it is the reason, shown
    // in place of the audit. Without a sheet the board gets an empty hall, so no desk of the
    // former one can still be chosen.
    const QString refusal = hall.isEmpty() ? QString() : m_sheets.buildSheet(m_sheet, distributionName(), hall);
    if (hall.isEmpty() || !refusal.isEmpty()) {
        m_board->showHall({});
        m_audit->setText(refusal);
        return;
    }
    m_sheet.prepare();
    // The number of desks goes into the calls for levels and readings because the board looks all
    // three up by the same index: seat 5 is entry 4 in each.
    const QList<QRectF> desks = m_sheets.desks(distributionName(), hall);
    const QList<int> outOfUse = rooms::desksOutOfUse(store(), hall);
    // The second value is the pixels for one report unit: 96 / 96 = 1. With sheetDpi at 192 it
    // would be 2, and the desk boxes would still lie on the larger image.
    m_board->showHall({m_sheet.renderPageToImage(0, sheetDpi), sheetDpi / 96, desks,
        m_sheets.seatedLevels(distributionName(), hall, int(desks.size())), outOfUse,
        deskReadings(seatsByDesk(hallSeats(store(), distributionName(), hall), int(desks.size())), outOfUse)});
    // Another sheet may have another size, so the fit is worked out anew. A zoom set by hand is
    // kept by the board.
    if (m_fitting)
        zoomBoard(0);
    // The board keeps the seat number if the new hall has that desk, but who sits there may
    // differ, so the text is renewed in any case.
    chooseDesk(m_board->chosen());
    showAudit();
}

void HallEditWindow::showAudit()
{
    // The audit covers the whole distribution; the entry for the hall on screen is picked out by
    // name. A hall without an entry falls through to the last line.
    for (const distribution::HallAudit &audit : distribution::auditDistribution(store(), distributionName())) {
        if (audit.hall != hallName())
            continue;
        QStringList parts;
        for (distribution::NeighbourKind kind : distribution::neighbourKinds)
            parts << u"%1: %2"_s.arg(distribution::neighbourKindText(kind)).arg(audit.counts.sameLevelOf(kind));
        m_audit->setText(
            u"Komşu denetimi (aynı seviyeden çiftler, %1 öğrenci): %2"_s.arg(audit.students).arg(parts.join(u", "_s)));
        return;
    }
    m_audit->setText(u"Bu salonda öğrenci yok."_s);
}

void HallEditWindow::apply(const distribution::HandChange &change)
{
    // The functions that make a change do not report failure themselves: they put the reason into
    // it, and this is where it is shown. Nothing has been stored at this point.
    if (!change.refusal.isEmpty())
        return message(change.refusal);
    const QStringList broken = distribution::arrangementsBrokenBy(store(), distributionName(), change);
    if (!broken.isEmpty()
        && !ask(ui::Title(u"Salon Düzenle"_s),
            u"Bu değişiklik özel düzenlemeyi bozar:\n%1\nYine de yapılsın mı?"_s.arg(broken.join(u'\n')))) {
        message(u"İşlem İptal Edildi."_s);
        return;
    }
    distribution::applyChange(store(), distributionName(), change, QDateTime::currentDateTime());
    // Recorded only after storing, so a change that throws leaves no entry to undo. The
    // distribution's name goes with it because the user may switch to another before undoing.
    m_done.append({distributionName(), change});
    m_changes->addItem(change.description);
    showHall();
}

void HallEditWindow::chooseDesk(int seat)
{
    m_board->choose(seat);
    QString text = seat > 0 ? m_board->reading(seat) : u"Sıra seçilmedi"_s;
    // While a student is carried by keyboard, the text names both the desk under the cursor and
    // the student still waiting to be put down.
    if (m_board->picked() > 0)
        text += u"\nTaşınan öğrenci: %1. Bırakılacak sırayı seçip Enter'a basın."_s.arg(
            m_board->reading(m_board->picked()));
    m_chosenDesk->setText(text);
}

void HallEditWindow::dropStudent(int fromSeat, int toSeat)
{
    const distribution::SeatRef from{hallName(), fromSeat};
    const distribution::SeatRef to{hallName(), toSeat};
    // Somebody on the target desk makes it a swap, a free desk a plain move. Both seats are in the
    // hall on screen, since the board shows one hall at a time.
    apply(distribution::studentOnSeat(store(), distributionName(), to)
            ? distribution::swapStudents(store(), distributionName(), from, to)
            : distribution::moveStudent(store(), distributionName(), from, to));
    // Runs after a refused or cancelled change too, so the choice rests on the target desk
    // whatever the outcome.
    chooseDesk(toSeat);
}

void HallEditWindow::moveToOtherHall()
{
    const int seat = m_board->chosen();
    if (seat == 0)
        return message(u"Önce taşınacak öğrencinin sırasını seçin."_s);
    const std::optional<distribution::TabloRow> moving
        = distribution::studentOnSeat(store(), distributionName(), {hallName(), seat});
    if (!moving)
        return message(u"Seçili sırada öğrenci yok."_s);
    const QString target = m_otherHall->currentText();
    // The seat is sought for the student's own class, as the neighbours it would disturb depend on
    // it. No value means the hall has no free desk.
    const std::optional<int> free
        = distribution::leastBreakingSeat(store(), distributionName(), target, moving->className);
    if (!free)
        return message(u"%1 salonunda boş sıra yok."_s.arg(target));
    apply(distribution::moveStudent(store(), distributionName(), {hallName(), seat}, {target, *free}));
}

void HallEditWindow::addChosenStudent()
{
    // An empty list has no current data, which turns into a list of size 0 and ends in the message
    // below.
    const QVariantList student = m_lateStudent->currentData().toList();
    if (student.size() != 2)
        return message(u"Bu dağıtımda yeri olmayan öğrenci yok."_s);
    const QString className = student[0].toString();
    int seat = m_board->chosen();
    // A free chosen desk is used as it is. With none chosen, or an occupied one, the search picks
    // the seat: desk 7 stays 7 if free, otherwise it may become, say, 12.
    if (seat == 0 || distribution::studentOnSeat(store(), distributionName(), {hallName(), seat})) {
        const std::optional<int> free
            = distribution::leastBreakingSeat(store(), distributionName(), hallName(), className);
        if (!free)
            return message(u"%1 salonunda boş sıra yok."_s.arg(hallName()));
        seat = *free;
    }
    apply(
        distribution::addStudent(store(), distributionName(), className, student[1].toLongLong(), {hallName(), seat}));
    chooseDesk(seat);
}

void HallEditWindow::removeChosenStudent()
{
    const int seat = m_board->chosen();
    if (seat == 0)
        return message(u"Önce çıkarılacak öğrencinin sırasını seçin."_s);
    apply(distribution::removeStudent(store(), distributionName(), {hallName(), seat}));
}

void HallEditWindow::undoLastChange()
{
    if (m_done.isEmpty())
        return message(u"Geri alınacak değişiklik yok."_s);
    // Both names refer into the last entry of m_done, so it must not be removed until applyChange
    // has finished with them. Undo bypasses apply: it asks no question about arrangements and adds
    // no new entry.
    const auto &[name, change] = m_done.last();
    distribution::applyChange(store(), name, distribution::reversed(change), QDateTime::currentDateTime());
    m_done.removeLast();
    // takeItem hands the item over to the caller, hence the delete. The last row belongs to the
    // entry just removed from m_done.
    delete m_changes->takeItem(m_changes->count() - 1);
    showHall();
}

} // namespace korvel::distribution
