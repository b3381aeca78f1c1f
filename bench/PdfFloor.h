#pragma once

#include "report/PdfPlacement.h"

#include <QList>
#include <QString>

namespace korvel::documents {
class Library;
}
namespace korvel::report {
struct PreparedPage;
struct PreparedReport;
}

namespace korvel::bench {

// The floor of a print: the same sheets drawn straight onto a QPdfWriter,
// one QPainter call per text, picture, fill and frame line, with no report
// engine in between.
void drawWithPdfWriter(const report::PreparedReport &prepared, const QString &pdfPath);

// The views of a sheet that show a converted page, in PDF points, as the
// engine places them.
QList<report::PdfPlacement> placementsOf(const report::PreparedPage &page, const documents::Library &library);

} // namespace korvel::bench
