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

// The seating-plan sheet of a hall as a picture the user works on: each
// desk tinted by its student's level, the chosen desk framed; a student is
// dragged from one desk and dropped on another.
class SeatBoard final : public QWidget
{
    Q_OBJECT

public:
    explicit SeatBoard(QWidget *parent = nullptr);

    // `sheet` drawn at `dotsPerUnit` pixels a report unit; `desks` in report
    // units; `levels` by desk, empty for a free desk; the desks out of use
    // greyed and crossed (the sheet names them).
    void showSheet(const QImage &sheet, qreal dotsPerUnit, const QList<QRectF> &desks, const QStringList &levels,
        const QList<int> &outOfUse);
    void choose(int seat);
    int chosen() const { return m_chosen; }
    const QImage &sheet() const { return m_sheet; }

    // The desk under a point of the board, or 0; the middle of a desk.
    int seatAt(const QPointF &point) const;
    QPoint centreOf(int seat) const;

signals:
    void deskChosen(int seat);
    void studentDropped(int fromSeat, int toSeat);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRectF boxOf(int seat) const;

    QImage m_sheet;
    qreal m_scale = 1;
    QList<QRectF> m_desks;
    QStringList m_levels;
    QList<int> m_outOfUse;
    int m_chosen = 0;
    int m_pressed = 0;
};

} // namespace korvel::distribution
