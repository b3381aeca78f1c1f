#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace korvel::distribution::seatBoardNames {

// The objectNames that tests find these controls by (stored names: keep their spelling).
inline const QString board = QStringLiteral("oturma_plani");

} // namespace korvel::distribution::seatBoardNames

namespace korvel::distribution {

// What the board shows of a hall: `sheet` drawn at `dotsPerUnit` pixels a
// report unit; `desks` in report units; `levels` by desk, empty for a free
// desk; the desks out of use greyed and crossed (the sheet names them);
// `readings` what a screen reader says of each desk ("Sıra 12: AYŞE KAYA, 9/A").
struct BoardHall
{
    QImage sheet;
    qreal dotsPerUnit = 1;
    QList<QRectF> desks;
    QStringList levels;
    QList<int> outOfUse;
    QStringList readings;
};

// The seating-plan sheet of a hall as a picture the user works on: each
// desk tinted by its student's level, the chosen desk framed. A student is
// dragged from one desk and dropped on another; from the keyboard the arrow
// keys go from desk to desk, Space picks the student up (or puts them back),
// Enter drops them on the chosen desk, Escape lets go. Each desk is a child
// of the board for screen readers, named by its reading.
class SeatBoard final : public QWidget
{
    Q_OBJECT

public:
    explicit SeatBoard(QWidget *parent = nullptr);

    void showHall(const BoardHall &hall);
    void choose(int seat);
    int chosen() const { return m_chosen; }
    // The seat whose student Space picked up, or 0.
    int picked() const { return m_picked; }
    const QImage &sheet() const { return m_hall.sheet; }
    int deskCount() const { return int(m_hall.desks.size()); }
    QString reading(int seat) const;

    // 1 draws the sheet at its own size.
    void setZoom(qreal zoom);
    qreal zoom() const { return m_zoom; }
    // The zoom at which the whole sheet fits into `area`.
    qreal zoomToFit(const QSize &area) const;

    // The desk under a point of the board, or 0; a desk's place on the board.
    int seatAt(const QPointF &point) const;
    QPoint centreOf(int seat) const;
    QRect deskRect(int seat) const;

signals:
    void deskChosen(int seat);
    void studentPicked(int seat);
    void studentDropped(int fromSeat, int toSeat);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    QRectF boxOf(int seat) const;
    // The nearest desk from the chosen one in the direction of an arrow key.
    int nextDesk(int key) const;
    void pick(int seat);
    void tellReaders(int seat);

    BoardHall m_hall;
    qreal m_zoom = 1;
    int m_chosen = 0;
    int m_pressed = 0;
    int m_picked = 0;
};

} // namespace korvel::distribution
