#pragma once

#include "attendance/SheetLayout.h"

#include <QImage>
#include <QList>
#include <QString>
#include <random>

namespace korvel::store {
class Store;
}

namespace korvel::testing {

// What a test draws into a student's signature cell.
enum class Ink {
    Signed, // a pen signature
    Faint, // a signature in a light pen
    Crossing, // a signature running over the cell's border
    Empty,
    Stray, // an empty cell with a small stray mark
    Short, // a dash of a millimetre and a half: more than a dot, less than a mark
    Tick, // a tick in the tick square
    FaintTick, // a small tick in a light pen
};

// The control lists of every hall of a distribution as the program prints
// them, drawn from their PDF at a resolution, with the layout of each sheet.
struct PrintedLists
{
    QList<QImage> pages;
    QList<attendance::SheetLayout> layouts;
    qreal dpi = 0;
    QPointF marginUnits; // the printable area's top-left on the paper
};

PrintedLists printLists(store::Store &store, const QString &distribution, const QString &paper, qreal dpi);

// Draws the ink into the cell of the page.
void drawInk(QImage &page, const PrintedLists &lists, int sheet, int cell, Ink ink, std::mt19937 &random);

struct Distortion
{
    qreal degrees = 0;
    qreal scale = 1;
    QPointF shift; // pixels
    bool upsideDown = false;
    int noise = 0; // standard deviation of grey noise
    bool grey = true;
    // A phone held at a slant: the top edge this share narrower than the bottom.
    qreal keystone = 0;
    // Light falling off across the page: the far corner this much darker (0 to 1).
    qreal shade = 0;
};

// The page as a scanner or camera gives it back.
QImage distort(const QImage &page, const Distortion &distortion, std::mt19937 &random);
// JPEG at the quality given, read back.
QImage jpegRoundTrip(const QImage &page, int quality);

// A PDF with one scanned picture a page, as a copier's scan to PDF.
void writeScanPdf(const QString &path, const QList<QImage> &pages, qreal dpi);

} // namespace korvel::testing
