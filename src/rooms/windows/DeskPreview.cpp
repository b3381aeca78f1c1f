/*
 * Keeps one DeskPanel per seat and positions them through DeskLayout. rebuild, addDesk and
 * removeDesk change the list first and lay out afterwards, because the layout is computed from
 * deskCount.
 */
#include "rooms/windows/DeskPreview.h"

#include "rooms/windows/DeskPanel.h"

namespace korvel::rooms {

namespace {
constexpr int margin = 10;
constexpr int desk = 40;
constexpr int rowPitch = 45;
constexpr int aisle = 10;
} // namespace

DeskPreview::DeskPreview(QWidget *parent)
    : QWidget(parent)
{
}

QPoint DeskPreview::deskPosition(DeskPlace place)
{
    const int c = place.column - 1;
    // Integer division adds an aisle after every second column: column 3, row 2 gives c = 2, so x
    // = 10 + 80 + 10 = 100 and y = 10 + 45 = 55.
    return {margin + desk * c + aisle * (c / 2), margin + rowPitch * (place.row - 1)};
}

void DeskPreview::rebuild(int capacity, int desksPerRow, DeskType type)
{
    qDeleteAll(m_desks);
    m_desks.clear();
    for (int seat = 1; seat <= capacity; ++seat) {
        auto *panel = new DeskPanel(seat, this);
        // Children created under an already visible parent stay hidden until they are shown.
        panel->show();
        m_desks.append(panel);
    }
    relay(desksPerRow, type);
}

void DeskPreview::relay(int desksPerRow, DeskType type)
{
    const DeskLayout layout(deskCount(), desksPerRow, type);
    fitTo(layout);
    for (DeskPanel *panel : std::as_const(m_desks))
        panel->move(deskPosition(layout.place(panel->seatNumber())));
}

void DeskPreview::addDesk(int desksPerRow, DeskType type)
{
    // The number is taken before the append and the layout below after it, so both count the new
    // desk.
    auto *panel = new DeskPanel(deskCount() + 1, this);
    m_desks.append(panel);
    panel->show();
    if (type == DeskType::A)
        return relay(desksPerRow, type);
    const DeskLayout layout(deskCount(), desksPerRow, type);
    fitTo(layout);
    panel->move(deskPosition(layout.place(panel->seatNumber())));
}

void DeskPreview::removeDesk(int desksPerRow, DeskType type)
{
    if (m_desks.isEmpty())
        return;
    // Deleting the widget also detaches it from the preview, its Qt parent.
    delete m_desks.takeLast();
    relay(desksPerRow, type);
}

void DeskPreview::fitTo(const DeskLayout &layout)
{
    // At least one row, so that an empty preview still has room for a desk.
    const QPoint farthest = deskPosition({layout.desksPerRow(), qMax(1, layout.rows())});
    setMinimumSize(farthest.x() + desk + margin, farthest.y() + desk + margin);
}

} // namespace korvel::rooms
