#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace korvel::report {

// A document page to be placed on one sheet of a written PDF: the converted
// document and the view's box, in PDF points from the paper's top-left.
struct PdfPlacement
{
    QString pdfPath;
    QRectF box;
};

// Copies the written PDF to the target, placing each document page as a form
// XObject: one object per document, referred to by every sheet that shows it.
// placements[i] belongs to sheet i. Raises a Turkish error on failure.
void placeDocumentPages(
    const QString &writtenPdf, const QString &targetPdf, const QList<QList<PdfPlacement>> &placements);

} // namespace korvel::report
