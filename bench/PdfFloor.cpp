/*
 * Draws prepared report sheets straight onto a QPdfWriter, to give prints a floor to be compared
 * with. drawWithPdfWriter scales the painter from report units, 96 to the inch, to the writer's
 * resolution and hands each primitive to draw(). Converted document pages are not painted there:
 * placementsOf collects where they go, paperSheets keeps that beside the sheets, and
 * writePaperFloor first writes the drawn PDF and then has the pages placed on it.
 */
#include "PdfFloor.h"

#include "documents/Library.h"
#include "report/Prepared.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::bench {

namespace {

QPageLayout layoutOf(const report::PreparedPage &page)
{
    // No margins here, because drawWithPdfWriter moves the origin to the printable area itself;
    // margins in the layout would shift the sheet a second time.
    return QPageLayout(page.setup.pageSize(),
        page.setup.orientation == report::Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF());
}

int alignmentOf(const report::TextStyle &style)
{
    const int h = style.hAlign == report::HAlign::Center ? Qt::AlignHCenter
        : style.hAlign == report::HAlign::Right          ? Qt::AlignRight
                                                         : Qt::AlignLeft;
    const int v = style.vAlign == report::VAlign::Center ? Qt::AlignVCenter
        : style.vAlign == report::VAlign::Bottom         ? Qt::AlignBottom
                                                         : Qt::AlignTop;
    return h | v | (style.wordWrap ? Qt::TextWordWrap : 0);
}

void drawFrame(QPainter &painter, const QRectF &box, const report::Frame &frame)
{
    if (!frame.lines)
        return;
    // The painter's scale applies to the pen as well, so the width is in report units. Qt draws a
    // width of 0 as a line one device pixel wide.
    painter.setPen(QPen(frame.color, frame.width));
    if (frame.lines & report::FrameLine::Left)
        painter.drawLine(box.topLeft(), box.bottomLeft());
    if (frame.lines & report::FrameLine::Top)
        painter.drawLine(box.topLeft(), box.topRight());
    if (frame.lines & report::FrameLine::Right)
        painter.drawLine(box.topRight(), box.bottomRight());
    if (frame.lines & report::FrameLine::Bottom)
        painter.drawLine(box.bottomLeft(), box.bottomRight());
}

// The painter draws in report units, so a point is 96/72 of them whatever
// the writer's resolution; unhinted, the glyphs keep their design widths.
QFont fontOf(const report::TextStyle &style, int resolution)
{
    QFont font(style.fontFamily);
    // At 1200 dpi a 12 point font is set as 12 * 96 / 1200 = 0.96 points, which is 16 device
    // pixels; the painter's scale of 12.5 makes them 200, a sixth of an inch, which is 12 points
    // again.
    font.setPointSizeF(style.fontSize * 96.0 / resolution);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void draw(QPainter &painter, const report::Primitive &p, int resolution)
{
    // Fill first and frame last, so that neither the fill nor a picture covers the frame lines. A
    // document view gets only these two here.
    if (p.fill.isValid())
        painter.fillRect(p.box, p.fill);
    if (p.kind == report::PrimitiveKind::Text && !p.text.isEmpty()) {
        painter.setFont(fontOf(p.style, resolution));
        painter.setPen(p.style.color);
        painter.drawText(p.box, alignmentOf(p.style), p.text);
    } else if (p.kind == report::PrimitiveKind::Picture && !p.picture.isNull()) {
        painter.drawImage(p.box, p.picture);
    }
    drawFrame(painter, p.box, p.frame);
}

} // namespace

void drawWithPdfWriter(const report::PreparedReport &prepared, const QString &pdfPath)
{
    // Returns before the writer exists, so a report without pages creates no file.
    if (prepared.pages.isEmpty())
        return;
    QPdfWriter writer(pdfPath);
    // As fine as the report engine writes, so that texts are set alike.
    writer.setResolution(1200);
    // Resolution and layout must be set before the painter starts, since that opens the first
    // page.
    writer.setPageLayout(layoutOf(prepared.pages.first()));
    QPainter painter(&writer);
    // A path that cannot be written shows up here, as a painter that did not start.
    if (!painter.isActive())
        throw std::runtime_error(u"Cannot write %1"_s.arg(pdfPath).toStdString());
    for (qsizetype i = 0; i < prepared.pages.size(); ++i) {
        const report::PreparedPage &page = prepared.pages[i];
        if (i > 0) {
            // The layout applies to the page that newPage() begins, so it has to come first.
            writer.setPageLayout(layoutOf(page));
            writer.newPage();
        }
        // Without the reset, scale and offset would pile up from page to page. The offset comes
        // after the scale because it is in report units.
        painter.resetTransform();
        painter.scale(writer.resolution() / 96.0, writer.resolution() / 96.0);
        painter.translate(page.setup.printableRect().topLeft());
        for (const report::Primitive &p : page.primitives)
            draw(painter, p, writer.resolution());
    }
    painter.end();
}

QList<report::PdfPlacement> placementsOf(const report::PreparedPage &page, const documents::Library &library)
{
    QList<report::PdfPlacement> out;
    const QPointF origin = page.setup.printableRect().topLeft();
    for (const report::Primitive &p : page.primitives) {
        // The path stays empty for other kinds of primitive, and a view for which the library
        // gives no path is passed over in the same way.
        const QString pdf = p.kind == report::PrimitiveKind::DocumentView ? library.pdfPath(p.document) : QString();
        if (!pdf.isEmpty()) {
            const QRectF units = p.box.translated(origin);
            // 0.75 is 72 / 96, report units to points: a box 96 units wide becomes 72 points. The
            // position counts from the corner of the paper, hence the added origin.
            out.append({pdf, QRectF(units.topLeft() * 0.75, units.size() * 0.75)});
        }
    }
    return out;
}

PaperSheets paperSheets(report::PreparedReport prepared, const documents::Library &library)
{
    PaperSheets sheets{std::move(prepared), {}};
    // One entry per page, even an empty one, so that an index means the same page in both lists.
    // The loop reads the member because the parameter has been moved from.
    for (const report::PreparedPage &page : sheets.prepared.pages)
        sheets.placements.append(placementsOf(page, library));
    return sheets;
}

void writePaperFloor(const QList<PaperSheets> &halls, const QString &folder)
{
    const QDir out(folder);
    for (qsizetype i = 0; i < halls.size(); ++i) {
        // The drawn sheets need a file of their own as input for the placing step: hall 0 goes
        // through 0-yazilan.pdf to 0.pdf.
        const QString written = out.filePath(QStringLiteral("%1-yazilan.pdf").arg(i));
        drawWithPdfWriter(halls[i].prepared, written);
        report::placeDocumentPages(written, out.filePath(QStringLiteral("%1.pdf").arg(i)), halls[i].placements);
    }
}

} // namespace korvel::bench
