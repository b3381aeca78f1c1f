/*
 * Presents a seat board to screen readers as a list with one item per desk, although the desks
 * have no widgets. An installed factory makes the list interface for a board; that interface
 * creates desk items on demand and remembers their ids by seat. The items keep no copy of the
 * hall: they ask the board for text, place and state at the moment of the call. Seats count from 1
 * and child indexes from 0, so the two are converted wherever they meet.
 */
#include "distribution/windows/SeatBoardAccessible.h"

#include "distribution/windows/SeatBoard.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace korvel::distribution {

namespace {

// One desk of the board: it has no widget of its own.
class DeskAccessible final : public QAccessibleInterface
{
public:
    DeskAccessible(SeatBoard *board, int seat)
        : m_board(board)
        , m_seat(seat)
    {
    }

    // A reader may hold an item after the board has gone or has changed to a smaller hall. With 30
    // desks shown, the item of seat 31 is invalid, and turns valid again if a larger hall follows.
    bool isValid() const override { return m_board && m_seat <= m_board->deskCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_board ? m_board->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_board.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString &) override { }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? m_board->reading(m_seat) : QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect desk = m_board->deskRect(m_seat);
        // The desk's place is relative to the board, while accessibility works in screen
        // coordinates; the corner is mapped and the size kept.
        return QRect(m_board->mapToGlobal(desk.topLeft()), desk.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        if (isValid()) {
            state.selected = m_board->chosen() == m_seat;
            // Keyboard focus stays with the board widget, so the chosen desk stands in as the
            // focused item.
            state.focused = state.selected && m_board->hasFocus();
            state.checked = m_board->picked() == m_seat;
        }
        return state;
    }

private:
    // Becomes null when the board is destroyed, which the validity check relies on.
    QPointer<SeatBoard> m_board;
    int m_seat;
};

class SeatBoardInterface final : public QAccessibleWidget
{
public:
    explicit SeatBoardInterface(SeatBoard *board)
        : QAccessibleWidget(board, QAccessible::List)
    {
    }

    ~SeatBoardInterface() override
    {
        // The desk items have no QObject whose end would remove them from Qt's registry, so they
        // are deleted by id here.
        for (QAccessible::Id id : std::as_const(m_desks))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return board()->deskCount(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        const int seat = index + 1;
        // Registered once per seat, so repeated calls give the same pointer, which indexOfChild
        // compares. Entries stay when the hall shrinks and serve again when it grows.
        if (!m_desks.contains(seat))
            m_desks.insert(seat, QAccessible::registerAccessibleInterface(new DeskAccessible(board(), seat)));
        return QAccessible::accessibleInterface(m_desks.value(seat));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto desk = m_desks.cbegin(); desk != m_desks.cend(); ++desk) {
            if (QAccessible::accessibleInterface(desk.value()) == child)
                return desk.key() - 1;
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const int seat = board()->seatAt(board()->mapFromGlobal(QPoint(x, y)));
        return seat > 0 ? child(seat - 1) : nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        return board()->hasFocus() && board()->chosen() > 0 ? child(board()->chosen() - 1) : nullptr;
    }

private:
    SeatBoard *board() const { return static_cast<SeatBoard *>(widget()); }

    // Filled lazily from the const child(), hence mutable; the key is the seat, not the index.
    mutable QHash<int, QAccessible::Id> m_desks;
};

QAccessibleInterface *seatBoardInterface(const QString &className, QObject *object)
{
    // Qt also asks with the names of base classes; null leaves the object to other factories.
    if (className == QLatin1String(SeatBoard::staticMetaObject.className()) && object && object->isWidgetType())
        return new SeatBoardInterface(static_cast<SeatBoard *>(object));
    return nullptr;
}

} // namespace

void installSeatBoardAccessibility()
{
    // The initialiser of a local static runs once, so later calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(seatBoardInterface);
        return true;
    }();
    static_cast<void>(installed);
}

} // namespace korvel::distribution
