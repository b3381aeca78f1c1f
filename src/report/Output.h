#pragma once

#include "report/Prepared.h"

#include <QImage>
#include <QString>

class QPainter;

namespace korvel::report {

enum class Documents {
    Draw, // document views drawn by Poppler (screen, printer, images)
    LeaveEmpty // document views left empty (the PDF writer places them itself)
};

// The one routine that draws a sheet. The painter's unit must be 1/96 inch with
// the origin at the paper's top-left; beginSheet() sets that up for a device.
void paintPage(QPainter &painter, const PreparedReport &prepared, int page, Documents documents = Documents::Draw);
// Sets the painter's unit to 1/96 inch on a device that is the sheet's paper.
void beginSheet(QPainter &painter);

// A PDF of every sheet; each document page is stored once and referred to by
// every sheet that shows it. Raises a Turkish error when the file cannot be written.
void exportPdf(const PreparedReport &prepared, const QString &pdfPath);
// One sheet as a picture on white paper.
QImage renderPageToImage(const PreparedReport &prepared, int page, qreal dpi);

} // namespace korvel::report
