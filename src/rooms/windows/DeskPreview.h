#pragma once

#include "rooms/DeskLayout.h"

#include <QList>
#include <QWidget>

namespace korvel::rooms {

class DeskPanel;

// The drawing area of the halls window: one desk per seat, at the place the
// hall desk layout rule gives it. Desks are kept in seat order (index 0 =
// seat 1) and always number exactly the capacity between two calls.
class DeskPreview final : public QWidget
{
    Q_OBJECT

public:
    explicit DeskPreview(QWidget *parent = nullptr);

    // Removes every desk and creates one per seat, laid out afresh.
    void rebuild(int capacity, int desksPerRow, DeskType type);
    // Moves every desk back to its place; the desks themselves stay.
    void relay(int desksPerRow, DeskType type);
    // One desk more, with the next seat number. Type B only places the new
    // desk, since no other seat moves; type A re-lays them all.
    void addDesk(int desksPerRow, DeskType type);
    // Removes the desk with the highest seat number and re-lays the others.
    void removeDesk(int desksPerRow, DeskType type);

    int deskCount() const { return int(m_desks.size()); }

    // Top-left corner of a desk inside the preview.
    static QPoint deskPosition(DeskPlace place);

private:
    void fitTo(const DeskLayout &layout);

    QList<DeskPanel *> m_desks;
};

} // namespace korvel::rooms
