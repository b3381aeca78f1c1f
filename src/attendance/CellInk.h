#pragma once

#include "attendance/PageReading.h"

#include <QImage>
#include <QPointF>
#include <QTransform>

namespace korvel::attendance {

// The grey level of a scan at a point, white outside it.
struct ScanGrey
{
    const QImage &image; // Format_Grayscale8
    int value(QPointF p) const;
};

// Reads one signature cell: any pen mark in it (a signature, a tick in its
// tick square, faint ink) is present, an empty cell or a stray dot absent,
// and what a person would look at twice unsure. `toScan` maps the sheet's
// units to the scan; the cell's printed lines are found near where it puts
// them, so that a map a little off never reads a line as ink.
CellReading readCell(const ScanGrey &grey, const QTransform &toScan, const SignatureCell &cell);

} // namespace korvel::attendance
