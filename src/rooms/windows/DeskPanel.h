#pragma once

#include <QLabel>
#include <QPointF>
#include <QString>

namespace korvel::rooms::deskPanelNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
// The desk at `index` (from 0) in seating order.
inline QString desk(int index)
{
    return QStringLiteral("sira") + QString::number(index);
}

} // namespace korvel::rooms::deskPanelNames

namespace korvel::rooms {

// One desk of the hall preview: a lime square with its seat number, which
// the user may drag anywhere inside the preview. Where it was dragged to is
// not kept; the next re-lay puts it back.
class DeskPanel final : public QLabel
{
    Q_OBJECT

public:
    DeskPanel(int seatNumber, QWidget *preview);

    int seatNumber() const { return m_seatNumber; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int m_seatNumber;
    QPointF m_grab;
};

} // namespace korvel::rooms
