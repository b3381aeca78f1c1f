/*
 * Makes artificial scans for the attendance tests. Control lists are built from the store,
 * exported to PDF and rendered to images, pen marks are painted into chosen cells, and the picture
 * is then turned, slanted, shaded or made noisy and packed as JPEG or PDF. Printing comes first,
 * because drawing needs the layouts, margin and resolution it returns. Drawing changes the page in
 * place, while distorting and the JPEG round trip return new images. Randomness comes from the
 * caller's generator, so results depend on its seed and on the order of calls.
 */
#include "ScanFixture.h"

#include "distribution/DistributionRows.h"
#include "prints/ControlLists.h"
#include "report/PageSetup.h"
#include "report/Report.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cmath>
#include <poppler-qt6.h>

using namespace Qt::StringLiterals;

namespace korvel::testing {

// Pages and layouts are appended together and run on across halls, so one index finds both the
// image of a sheet and its layout.
PrintedLists printLists(store::Store &store, const QString &distribution, const QString &paper, qreal dpi)
{
    PrintedLists lists;
    lists.dpi = dpi;
    QTemporaryDir folder;
    const QStringList halls = prints::seatingOrderHalls(store, distribution);
    for (int h = 0; h < halls.size(); ++h) {
        report::Report report;
        // Halls are numbered from 1 in seating order. The sheet stays 0 here and is filled in per
        // page below: the third page of the second hall gets hall 2, sheet 3.
        const prints::SheetCode code{prints::distributionCode(distribution), h + 1, 0, paper};
        prints::buildControlList(report, QStringLiteral(KORVEL_TEMPLATES_DIR), paper,
            distribution::hallRows(store, distribution, halls[h]), halls[h],
            {u"2026-2027"_s, u"DENEME LİSESİ"_s, u"I. DÖNEM"_s, u"I.  YAZILI"_s}, {}, code);
        report.prepare();
        const QString pdf = folder.filePath(u"%1.pdf"_s.arg(h));
        report.exportPdf(pdf);
        const auto document = Poppler::Document::load(pdf);
        for (int s = 0; s < report.prepared().pageCount(); ++s) {
            attendance::SheetLayout layout;
            attendance::readSheetLayout(report.prepared().pages[s], layout);
            layout.code = code;
            layout.code.sheet = s + 1;
            lists.layouts.append(layout);
            lists.pages.append(document->page(s)->renderToImage(dpi, dpi).convertToFormat(QImage::Format_RGB32));
            const QMarginsF margins = report.prepared().pages[s].setup.marginsMm;
            // Overwritten by each sheet, so the last one's margin stands for all; this relies on
            // the sheets sharing the same margins.
            lists.marginUnits = QPointF(margins.left(), margins.top()) * report::unitsPerMm;
        }
    }
    return lists;
}

void drawInk(QImage &page, const PrintedLists &lists, int sheet, int cell, Ink ink, std::mt19937 &random)
{
    if (ink == Ink::Empty)
        return;
    // Cell boxes are measured from the printable area, the image from the edge of the paper; the
    // margin makes up the difference.
    const QRectF box = lists.layouts[sheet].cells[cell].box.translated(lists.marginUnits);
    // Layout units are 1/96 inch. At 192 dpi the factor is 2, so a point at 100 units lands on
    // pixel 200. The painter's scale applies to pen widths as well.
    const qreal k = lists.dpi / 96;
    std::uniform_real_distribution<qreal> unit(0, 1);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(k, k);
    if (ink == Ink::Stray) {
        // Keeps the start of the mark at least 6 units from either side and 5 to 9 units below the
        // top edge.
        const QPointF at(box.left() + 6 + unit(random) * (box.width() - 12), box.top() + 5 + unit(random) * 4);
        painter.setPen(QPen(QColor(40, 40, 60), 1.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(at, at + QPointF(1.5 + unit(random) * 1.5, 0.5));
        return;
    }
    if (ink == Ink::Short) {
        const QPointF at(box.left() + box.width() / 6, box.center().y());
        painter.setPen(QPen(QColor(30, 30, 50), 1.5, Qt::SolidLine, Qt::RoundCap));
        // Five units are about 1.3 mm, and the round caps of the pen add a little more.
        painter.drawLine(at, at + QPointF(5, 1));
        return;
    }
    if (ink == Ink::Tick || ink == Ink::FaintTick) {
        // The tick square is the printed box inside the cell.
        const QList<QRectF> &squares = lists.layouts[sheet].cells[cell].printed;
        // A cell without a printed square gets its tick in the middle of the whole box instead.
        const QRectF square = squares.isEmpty() ? box : squares.front().translated(lists.marginUnits);
        const QPointF centre = square.center() + QPointF(unit(random) * 4 - 2, unit(random) * 4 - 2);
        const qreal size = (ink == Ink::FaintTick ? 7 : 9) + unit(random) * 5;
        // Grey levels run from 150 to 169 for a faint tick and from 20 to 69 for a normal one;
        // blue is 50 higher.
        const int level = ink == Ink::FaintTick ? 150 + int(unit(random) * 20) : 20 + int(unit(random) * 50);
        painter.setPen(QPen(QColor(level, level, std::min(255, level + 50)), 1 + unit(random), Qt::SolidLine,
            Qt::RoundCap, Qt::RoundJoin));
        const QPointF start = centre + QPointF(-size * 0.45, -size * 0.05);
        const QPointF bottom = centre + QPointF(-size * 0.1, size * 0.35);
        const QPointF end = centre + QPointF(size * 0.55, -size * 0.6);
        painter.drawPolyline(QPolygonF{start, bottom, end});
        return;
    }
    const int level = ink == Ink::Faint ? 160 + int(unit(random) * 15) : 20 + int(unit(random) * 40);
    const QColor colour(level, level, std::min(255, level + 40));
    const qreal overrun = ink == Ink::Crossing ? 7 : 0;
    const qreal left = box.left() + 4 + unit(random) * 8;
    const qreal right = box.right() - 4 - unit(random) * 8;
    const qreal middle = box.center().y();
    // In a cell 20 units high the swing is at most 5.6, inside the 10 from middle to edge. The
    // overrun raises it to 12.6, enough to cross the border.
    const qreal amplitude = box.height() * 0.28 + overrun;
    const qreal phase = unit(random) * 6.28;
    const qreal waves = 2 + unit(random) * 3;
    QPointF last;
    constexpr int steps = 60;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        const QPointF p(left + (right - left) * t,
            middle + amplitude * std::sin(phase + t * waves * 6.28) * (0.6 + 0.4 * std::cos(t * 9)));
        // Sixty-one points give sixty segments, as the first has no predecessor. They are drawn
        // one by one so that the pen width can vary between 0.9 and 2.2 along the line.
        if (i > 0) {
            painter.setPen(QPen(colour, 0.9 + 1.3 * std::abs(std::sin(t * 7 + phase)), Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(last, p);
        }
        last = p;
    }
}

QImage distort(const QImage &page, const Distortion &d, std::mt19937 &random)
{
    QImage out(page.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    {
        // The scope ends the painter before the image is read, replaced or written to directly
        // below.
        QPainter painter(&out);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Painter transforms act on the drawing in reverse order: the page is centred on the
        // origin, scaled, rotated, and only then moved to the middle plus the shift. It therefore
        // turns about its own centre; what it leaves uncovered stays white.
        painter.translate(out.width() / 2.0 + d.shift.x(), out.height() / 2.0 + d.shift.y());
        painter.rotate(d.degrees + (d.upsideDown ? 180 : 0));
        painter.scale(d.scale, d.scale);
        painter.drawImage(QPointF(-page.width() / 2.0, -page.height() / 2.0), page);
    }
    if (d.keystone > 0) {
        const qreal w = out.width();
        const qreal h = out.height();
        // Half of the narrowing goes to each side. At a width of 1000 and a keystone of 0.1 this
        // is 50, so the top edge spans 900 against 1000 at the bottom.
        const qreal in = w * d.keystone / 2;
        QTransform slant;
        QTransform::quadToQuad(QPolygonF{{0, 0}, {w, 0}, {w, h}, {0, h}},
            QPolygonF{{in, h * 0.02}, {w - in, 0}, {w, h}, {0, h * 0.99}}, slant);
        QImage slanted(out.size(), QImage::Format_RGB32);
        slanted.fill(QColor(90, 80, 70)); // the desk around the sheet
        QPainter painter(&slanted);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(slant);
        painter.drawImage(0, 0, out);
        painter.end();
        out = slanted;
    }
    if (d.shade > 0) {
        for (int y = 0; y < out.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
            for (int x = 0; x < out.width(); ++x) {
                // Full brightness at the top left, falling towards the bottom right. With a shade
                // of 0.4 the centre keeps 0.8 and the far corner about 0.6.
                const qreal k = 1 - d.shade * (qreal(x) / out.width() + qreal(y) / out.height()) / 2;
                line[x] = qRgb(int(qRed(line[x]) * k), int(qGreen(line[x]) * k), int(qBlue(line[x]) * k));
            }
        }
    }
    // Converted back to RGB32 because the noise loop reads each line as 32-bit pixels.
    if (d.grey)
        out = out.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
    if (d.noise > 0) {
        std::normal_distribution<double> noise(0, d.noise);
        for (int y = 0; y < out.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
            for (int x = 0; x < out.width(); ++x) {
                // One value per pixel is added to all three channels, which keeps the noise grey.
                // Clamping stops 250 plus 12 from wrapping round; it becomes 255.
                const int n = int(noise(random));
                const auto clamp = [n](int v) { return std::clamp(v + n, 0, 255); };
                line[x] = qRgb(clamp(qRed(line[x])), clamp(qGreen(line[x])), clamp(qBlue(line[x])));
            }
        }
    }
    return out;
}

QImage jpegRoundTrip(const QImage &page, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    page.save(&buffer, "JPEG", quality);
    QImage back;
    back.loadFromData(bytes, "JPEG");
    return back;
}

void writeScanPdf(const QString &path, const QList<QImage> &pages, qreal dpi)
{
    QPdfWriter writer(path);
    writer.setResolution(int(dpi));
    // Pixels become millimetres through the resolution: 1654 pixels at 200 dpi are about 210 mm.
    // The first page sets the size for all, later ones are stretched to it, and the list must not
    // be empty.
    writer.setPageSize(QPageSize(
        QSizeF(pages.front().width() * 25.4 / dpi, pages.front().height() * 25.4 / dpi), QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    for (int i = 0; i < pages.size(); ++i) {
        // The writer already starts on a first page, so asking for one before the first image
        // would leave a blank sheet.
        if (i > 0)
            writer.newPage();
        painter.drawImage(QRectF(0, 0, writer.width(), writer.height()), pages[i]);
    }
}

} // namespace korvel::testing
