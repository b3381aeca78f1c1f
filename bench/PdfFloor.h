#pragma once

#include <QString>

namespace korvel::report {
struct PreparedReport;
}

namespace korvel::bench {

// The floor of a print: the same sheets drawn straight onto a QPdfWriter,
// one QPainter call per text, picture, fill and frame line, with no report
// engine in between.
void drawWithPdfWriter(const report::PreparedReport &prepared, const QString &pdfPath);

} // namespace korvel::bench
