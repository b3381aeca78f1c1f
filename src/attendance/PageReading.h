#pragma once

#include "attendance/SheetLayout.h"

#include <QDataStream>
#include <QImage>
#include <QList>
#include <QString>
#include <functional>

namespace korvel::attendance {

enum class CellState : qint32 { Present, Absent, Unsure };

struct CellReading
{
    CellState state = CellState::Unsure;
    double ink = 0; // share of the cell's free area that is ink
    QImage picture; // the cell as scanned, one pixel to a report unit
};

enum class PageOutcome : qint32 {
    Read, // code, marks and every cell read
    NoCode, // no QR code of ours on the page
    UnknownSheet, // a code of ours, but no sheet of the lists being read
    NoMarks, // the code, but not the four corner marks
};

struct PageReading
{
    int page = 0; // from 1, in the scan
    PageOutcome outcome = PageOutcome::NoCode;
    prints::SheetCode code;
    QList<CellReading> cells;
    // The sheet's hall and sheet number as printed and scanned, side by side.
    QImage header;
};

// The sheet printed under a code, or nullptr when the lists being read have none.
using LayoutLookup = std::function<const SheetLayout *(const prints::SheetCode &)>;

// Reads one scanned page (any resolution, any of the four turns, a few
// degrees of skew): finds its QR code, then its corner marks, and measures
// the ink in every signature cell against the printed lines of the cell.
PageReading readPage(const QImage &scan, int page, const LayoutLookup &layoutOf);

QDataStream &operator<<(QDataStream &out, const PageReading &reading);
QDataStream &operator>>(QDataStream &in, PageReading &reading);

} // namespace korvel::attendance
