#pragma once

#include <QList>
#include <QString>

namespace korvel::exampapers {

// The printers of "Bütün Salonlar Bütün Öğrenciler", hall by hall: the next
// ticked line at or after the position, from the top again past the end.
// With lines 1, 2 and 3 ticked, halls A, B, C, D print on 1, 2, 3, 1.
class PrinterRotation
{
public:
    explicit PrinterRotation(QList<bool> ticked);

    // The line of the next hall; -1 when no line is ticked.
    int next();

private:
    QList<bool> m_ticked;
    int m_position = 0;
};

} // namespace korvel::exampapers
