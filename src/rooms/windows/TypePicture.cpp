/*
 * Paints the numbered squares one by one onto a transparent pixmap.
 */
#include "rooms/windows/TypePicture.h"

#include <QPainter>

namespace korvel::rooms {

QPixmap typePicture(int columns, int rows)
{
    constexpr int square = 16;
    // The outline of drawRect reaches one pixel past the box on the right and bottom, hence the
    // extra pixel: 2 by 2 squares need 33 by 33.
    QPixmap picture(columns * square + 1, rows * square + 1);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    for (int i = 0; i < columns * rows; ++i) {
        // With 4 columns, i = 5 lands in column 1 of row 1 and shows 6.
        const QRect box((i % columns) * square, (i / columns) * square, square, square);
        painter.fillRect(box, QColor(0, 255, 0));
        painter.setPen(Qt::black);
        painter.drawRect(box);
        painter.drawText(box, Qt::AlignCenter, QString::number(i + 1));
    }
    return picture;
}

} // namespace korvel::rooms
