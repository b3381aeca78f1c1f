#pragma once

#include "report/PdfPlacement.h"
#include "report/Prepared.h"

#include <QList>
#include <QString>

namespace korvel::documents {
class Library;
}

namespace korvel::bench {

// The floor of a print: the same sheets drawn straight onto a QPdfWriter,
// one QPainter call per text, picture, fill and frame line, with no report
// engine in between.
void drawWithPdfWriter(const report::PreparedReport &prepared, const QString &pdfPath);

// The views of a sheet that show a converted page, in PDF points, as the
// engine places them.
QList<report::PdfPlacement> placementsOf(const report::PreparedPage &page, const documents::Library &library);

// One hall's exam papers as the floor writes them: the prepared sheets and,
// per sheet, where its question pages go.
struct PaperSheets
{
    report::PreparedReport prepared;
    QList<QList<report::PdfPlacement>> placements;
};

PaperSheets paperSheets(report::PreparedReport prepared, const documents::Library &library);

// Each hall's sheets written with QPdfWriter and their question pages placed
// as shared forms, one PDF a hall, into the folder.
void writePaperFloor(const QList<PaperSheets> &halls, const QString &folder);

} // namespace korvel::bench
