/*
 * Writes a prepared report as a PDF in up to two passes. The first draws the sheets with empty
 * document views and collects where each document page belongs; the second, needed only when there
 * are such places, puts those pages in. Both passes work in a temporary directory, and the target
 * is replaced only once the result is complete.
 */
#include "documents/Library.h"
#include "report/Output.h"
#include "report/PdfPlacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::report {

namespace {

[[noreturn]] void cannotWrite(const QString &pdfPath, const QString &why)
{
    throw std::runtime_error(
        u"\"%1\" PDF dosyası yazılamadı: %2"_s.arg(QDir::toNativeSeparators(pdfPath), why).toStdString());
}

// The views of a sheet whose documents have a page, in PDF points.
QList<PdfPlacement> placementsOf(const PreparedPage &page, const documents::Library *library)
{
    QList<PdfPlacement> out;
    if (!library)
        return out;
    // Boxes are relative to the printable area, so the same offset that paintPage() applies has to
    // be added here.
    const QPointF origin = page.setup.printableRect().topLeft();
    for (const Primitive &p : page.primitives) {
        if (p.kind != PrimitiveKind::DocumentView || p.document.isEmpty())
            continue;
        if (const documents::FirstPage *first = library->firstPage(p.document)) {
            const QRectF units = p.box.translated(origin);
            // A box at 0, 0 inside 10 mm margins lies at 37.8 units, which is 28.35 points.
            const qreal toPoints = 72.0 / 96.0;
            out.append({first->pdfPath(), QRectF(units.topLeft() * toPoints, units.size() * toPoints)});
        }
    }
    return out;
}

// The sheets with their document views left empty.
QList<QList<PdfPlacement>> writeSheets(const PreparedReport &prepared, const QString &pdfPath)
{
    QPdfWriter writer(pdfPath);
    writer.setCreator(u"KORVEL"_s);
    writer.setResolution(1200);
    // The painter opens the first sheet as soon as it starts, so that sheet's layout has to be set
    // before.
    if (!prepared.pages.isEmpty())
        writer.setPageLayout(prepared.pages.first().setup.paperLayout());
    QPainter painter(&writer);
    if (!painter.isActive())
        cannotWrite(pdfPath, u"dosya açılamadı"_s);
    QList<QList<PdfPlacement>> placements;
    for (int i = 0; i < prepared.pageCount(); ++i) {
        const PreparedPage &page = prepared.pages.at(i);
        if (i > 0) {
            // A new layout applies from the next page on, hence the order: layout first, then
            // newPage().
            writer.setPageLayout(page.setup.paperLayout());
            writer.newPage();
        }
        beginSheet(painter);
        paintPage(painter, prepared, i, Documents::LeaveEmpty);
        // Sheets without documents add an empty list, so list i always belongs to sheet i.
        placements.append(placementsOf(page, prepared.documents.get()));
    }
    // Ending the painter finishes the file, so a failure to complete it shows up here.
    if (!painter.end())
        cannotWrite(pdfPath, u"yazma tamamlanamadı"_s);
    return placements;
}

void replaceFile(const QString &from, const QString &to)
{
    // QFile::rename() and copy() don't overwrite an existing file, so the old one has to go first.
    QFile::remove(to);
    if (!QFile::rename(from, to) && !QFile::copy(from, to))
        cannotWrite(to, u"dosya yerine konamadı"_s);
}

} // namespace

void exportPdf(const PreparedReport &prepared, const QString &pdfPath)
{
    // The directory and what is left in it are removed when this object goes out of scope, also
    // when an error is thrown.
    const QTemporaryDir scratch(QDir::tempPath() + u"/korvel-pdf-XXXXXX"_s);
    if (!scratch.isValid())
        cannotWrite(pdfPath, scratch.errorString());
    const QString sheets = scratch.filePath(u"sayfalar.pdf"_s);
    const QList<QList<PdfPlacement>> placements = writeSheets(prepared, sheets);
    const bool anyDocument
        = std::any_of(placements.cbegin(), placements.cend(), [](const auto &list) { return !list.isEmpty(); });
    if (!anyDocument) {
        replaceFile(sheets, pdfPath);
        return;
    }
    const QString placed = scratch.filePath(u"belgeli.pdf"_s);
    placeDocumentPages(sheets, placed, placements);
    replaceFile(placed, pdfPath);
}

} // namespace korvel::report
