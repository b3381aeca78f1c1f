#include "attendance/PageReading.h"

#include "attendance/CellInk.h"

#define ZX_USE_UTF8
#include <QPolygonF>
#include <QTransform>
#include <ZXing/ReadBarcode.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <vector>

namespace korvel::attendance {

namespace {

// The corner marks are 12 units square; they are looked for this far around
// where the QR code puts them, then further: on a photo taken at a slant the
// small code's own square misplaces the far corners.
constexpr qreal markSide = 12;
constexpr std::array<qreal, 3> markSearches{45, 100, 170};
// The code is found within this many units of where the marks put it.
constexpr qreal codeTolerance = 10;
// So many blobs around each far corner are tried as its mark.
constexpr int farCandidates = 6;
// A slanted photo's near corner is drawn at most this many times the area of its far one.
constexpr qreal largestScaleSpread = 2.2;
// Corner marks are what is this much darker than the paper.
constexpr int inkContrast = 55;

// Estimates the paper's brightness from every seventh pixel each way. Both thresholds derive from
// it: paper at 200 makes anything below 145 ink and anything below 100 part of a possible corner
// mark.
int paperLevel(const QImage &image)
{
    std::array<int, 256> histogram{};
    int count = 0;
    for (int y = 0; y < image.height(); y += 7) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < image.width(); x += 7) {
            ++histogram[line[x]];
            ++count;
        }
    }
    // Most of a list is paper: the level below which 80 % of the page lies.
    int seen = 0;
    for (int v = 0; v < 256; ++v) {
        seen += histogram[v];
        // The floor of 110 keeps both thresholds at 55 or more on a very dark scan.
        if (seen >= count * 8 / 10)
            return std::max(v, 2 * inkContrast);
    }
    return 255;
}

struct Code
{
    prints::SheetCode code;
    QPolygonF corners; // top left, top right, bottom right, bottom left of the symbol
};

// Returns the first QR code whose text parses as a sheet code, passing over others on the page.
// The corners follow the symbol's own orientation, not the page's, which is how a turned page
// still gets a correct map.
std::optional<Code> findCode(const QImage &image)
{
    const ZXing::ImageView view(
        image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum, int(image.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    for (const ZXing::Result &result : ZXing::ReadBarcodes(view, hints)) {
        const auto code = prints::parseSheetCode(QString::fromStdString(result.text()));
        if (!code)
            continue;
        const ZXing::Position &p = result.position();
        QPolygonF corners;
        for (const ZXing::PointI &c : {p.topLeft(), p.topRight(), p.bottomRight(), p.bottomLeft()})
            corners << QPointF(c.x, c.y);
        return Code{*code, corners};
    }
    return std::nullopt;
}

// Page units to scan pixels as the QR code alone tells it: an affine map
// from the symbol's square inside its picture box (the picture keeps a
// one-module margin around it) to the symbol's outer corners that zxing
// gives. Good enough to find the corner marks; a projective map from so
// small a square would run wild at the far corners.
QTransform roughPlacement(const SheetLayout &layout, const QPolygonF &corners)
{
    // The code is drawn again only to count its modules, at 8 pixels each, margin included. A
    // picture 216 pixels wide has 27 modules; on a box 54 units wide that makes the margin 2 units
    // and the symbol 50.
    const int modules = prints::qrCodeImage(prints::sheetCodeText(layout.code)).width() / 8;
    const qreal margin = layout.qrBox.width() / modules;
    const QRectF s = layout.qrBox.adjusted(margin, margin, -margin, -margin);
    // Each direction averages two opposite edges, in pixels per unit: two edges of 100 pixels over
    // a symbol 50 units wide give 200 / 100 = 2.
    const QPointF across = ((corners[1] - corners[0]) + (corners[2] - corners[3])) / (2 * s.width());
    const QPointF down = ((corners[3] - corners[0]) + (corners[2] - corners[1])) / (2 * s.height());
    const QPointF centre = (corners[0] + corners[1] + corners[2] + corners[3]) / 4;
    const QPointF origin = centre - across * s.center().x() - down * s.center().y();
    return QTransform(across.x(), across.y(), down.x(), down.y(), origin.x(), origin.y());
}

// Every blob around the point that could be a corner mark, nearest first.
QList<QPointF> markCandidates(const QImage &image, QPointF around, qreal scale, int dark, qreal search)
{
    const int half = int(search * scale);
    const int x0 = std::max(0, int(around.x()) - half);
    const int y0 = std::max(0, int(around.y()) - half);
    const int x1 = std::min(image.width(), int(around.x()) + half);
    const int y1 = std::min(image.height(), int(around.y()) + half);
    QList<QPointF> candidates;
    if (x1 <= x0 || y1 <= y0)
        return candidates;
    const int w = x1 - x0;
    const int h = y1 - y0;
    std::vector<char> seen(std::size_t(w) * h, 0);
    const double expected = markSide * scale * markSide * scale;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (seen[std::size_t(y) * w + x] || image.constScanLine(y0 + y)[x0 + x] >= dark)
                continue;
            double sx = 0, sy = 0;
            int area = 0, minX = x, maxX = x, minY = y, maxY = y;
            stack.assign(1, {x, y});
            seen[std::size_t(y) * w + x] = 1;
            while (!stack.empty()) {
                const auto [cx, cy] = stack.back();
                stack.pop_back();
                ++area;
                sx += cx;
                sy += cy;
                minX = std::min(minX, cx), maxX = std::max(maxX, cx);
                minY = std::min(minY, cy), maxY = std::max(maxY, cy);
                for (const auto &[dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = cx + dx, ny = cy + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[std::size_t(ny) * w + nx]
                        || image.constScanLine(y0 + ny)[x0 + nx] >= dark)
                        continue;
                    seen[std::size_t(ny) * w + nx] = 1;
                    stack.push_back({nx, ny});
                }
            }
            const double boxArea = double(maxX - minX + 1) * (maxY - minY + 1);
            const double aspect = double(maxX - minX + 1) / (maxY - minY + 1);
            if (area < expected * 0.5 || area > expected * 1.8 || area < boxArea * 0.7 || aspect < 0.7 || aspect > 1.4)
                continue;
            candidates.append(QPointF(x0 + sx / area, y0 + sy / area));
        }
    }
    std::sort(candidates.begin(), candidates.end(),
        [around](QPointF a, QPointF b) { return QLineF(a, around).length() < QLineF(b, around).length(); });
    return candidates;
}

// The map of turn, scale and shift that takes the printed points a, b to the found ones.
QTransform similarity(QPointF a, QPointF b, QPointF foundA, QPointF foundB)
{
    const std::complex<qreal> printed(b.x() - a.x(), b.y() - a.y());
    const std::complex<qreal> found(foundB.x() - foundA.x(), foundB.y() - foundA.y());
    const std::complex<qreal> k = found / printed;
    const std::complex<qreal> shift
        = std::complex<qreal>(foundA.x(), foundA.y()) - k * std::complex<qreal>(a.x(), a.y());
    return QTransform(k.real(), k.imag(), -k.imag(), k.real(), shift.real(), shift.imag());
}

// A sheet on a desk, photographed at a slant, is drawn larger at its near
// edge than at its far one, but never folded, mirrored or many times so:
// marks that map it so are not its marks.
bool isPlausiblePage(const QTransform &toScan, const std::array<QPointF, 4> &marks)
{
    qreal smallest = 0;
    qreal largest = 0;
    for (const QPointF &p : marks) {
        const QPointF o = toScan.map(p);
        const QPointF x = toScan.map(p + QPointF(1, 0)) - o;
        const QPointF y = toScan.map(p + QPointF(0, 1)) - o;
        const qreal area = x.x() * y.y() - x.y() * y.x();
        if (area <= 0)
            return false;
        smallest = smallest == 0 ? area : std::min(smallest, area);
        largest = std::max(largest, area);
    }
    return largest <= largestScaleSpread * smallest;
}

std::optional<QPointF> findMark(const QImage &image, QPointF around, qreal scale, int dark)
{
    for (const qreal search : markSearches) {
        if (const QList<QPointF> found = markCandidates(image, around, scale, dark, search); !found.isEmpty())
            return found.front();
    }
    return std::nullopt;
}

// Two pixels to a unit: the printed words stay legible.
constexpr int headerScale = 2;
constexpr int headerGap = 4;

// The hall's name above the sheet's number, as narrow as the report allows.
QImage headerPicture(const ScanGrey &grey, const QTransform &toScan, const SheetLayout &layout)
{
    QList<QRectF> boxes;
    qreal width = 0;
    qreal height = 0;
    for (const QRectF &box : {layout.hallBox, layout.sheetBox}) {
        if (box.isEmpty())
            continue;
        boxes.append(box);
        width = std::max(width, box.width());
        height += box.height() + headerGap;
    }
    if (boxes.isEmpty())
        return {};
    QImage picture(int(width * headerScale), int(height * headerScale), QImage::Format_Grayscale8);
    picture.fill(255);
    int top = 0;
    for (const QRectF &box : boxes) {
        // Each box at the right, where a sheet's number stands.
        const int left = int((width - box.width()) * headerScale);
        for (int y = 0; y < int(box.height() * headerScale); ++y) {
            uchar *line = picture.scanLine(top + y);
            for (int x = 0; x < int(box.width() * headerScale); ++x) {
                const QPointF p = box.topLeft() + QPointF(x + 0.5, y + 0.5) / headerScale;
                line[left + x] = uchar(grey.value(toScan.map(p)));
            }
        }
        top += int((box.height() + headerGap) * headerScale);
    }
    return picture;
}

} // namespace

PageReading readPage(const QImage &scan, int page, const LayoutLookup &layoutOf)
{
    PageReading reading;
    reading.page = page;
    const QImage image = scan.convertToFormat(QImage::Format_Grayscale8);
    const std::optional<Code> code = findCode(image);
    if (!code)
        return reading;
    reading.code = code->code;
    const SheetLayout *layout = layoutOf(code->code);
    if (!layout) {
        reading.outcome = PageOutcome::UnknownSheet;
        return reading;
    }
    const QTransform rough = roughPlacement(*layout, code->corners);
    const QLineF unit = rough.map(QLineF(0, 0, 1, 0));
    const qreal scale = unit.length();
    const int paper = paperLevel(image);
    // The two marks nearest the code first, placed by the code; the far two
    // then by those two, whose span tells the page's turn and scale far
    // better than the small code does.
    std::array<int, 4> order{0, 1, 2, 3};
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return QLineF(layout->marks[a], layout->qrBox.center()).length()
            < QLineF(layout->marks[b], layout->qrBox.center()).length();
    });
    std::array<QPointF, 4> found;
    for (int i = 0; i < 2; ++i) {
        const std::optional<QPointF> mark = findMark(image, rough.map(layout->marks[order[i]]), scale, paper / 2);
        if (!mark) {
            reading.outcome = PageOutcome::NoMarks;
            return reading;
        }
        found[order[i]] = *mark;
    }
    const QTransform placement
        = similarity(layout->marks[order[0]], layout->marks[order[1]], found[order[0]], found[order[1]]);
    std::array<QList<QPointF>, 2> far;
    for (int i = 0; i < 2; ++i) {
        far[i]
            = markCandidates(image, placement.map(layout->marks[order[2 + i]]), scale, paper / 2, markSearches.back())
                  .mid(0, farCandidates);
    }
    // Of the blobs that could be the far marks, the pair that puts the code
    // where it was found; none within the tolerance, and the page is not
    // read: better no reading than a wrong one.
    QTransform toScan;
    qreal bestMiss = codeTolerance * scale;
    bool placed = false;
    for (const QPointF &a : far[0]) {
        for (const QPointF &b : far[1]) {
            found[order[2]] = a;
            found[order[3]] = b;
            QTransform candidate;
            // quadToQuad wants the corners around the quadrilateral.
            const QPolygonF printedQuad{layout->marks[0], layout->marks[1], layout->marks[3], layout->marks[2]};
            const QPolygonF foundQuad{found[0], found[1], found[3], found[2]};
            if (!QTransform::quadToQuad(printedQuad, foundQuad, candidate))
                continue;
            const qreal miss
                = QLineF(candidate.map(layout->qrBox.center()), code->corners.boundingRect().center()).length();
            if (miss <= bestMiss && isPlausiblePage(candidate, layout->marks)) {
                bestMiss = miss;
                toScan = candidate;
                placed = true;
            }
        }
    }
    if (!placed) {
        reading.outcome = PageOutcome::NoMarks;
        return reading;
    }
    const ScanGrey grey{image};
    for (const SignatureCell &cell : layout->cells)
        reading.cells.append(readCell(grey, toScan, cell));
    reading.header = headerPicture(grey, toScan, *layout);
    reading.outcome = PageOutcome::Read;
    return reading;
}

namespace {

// Grey pictures pass as their bytes: QImage's own form is a PNG, whose
// decoding for a whole school's cells would hold up the window.
void writeGrey(QDataStream &out, const QImage &picture)
{
    const QImage grey = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_Grayscale8);
    out << qint32(grey.width()) << qint32(grey.height());
    for (int y = 0; y < grey.height(); ++y)
        out.writeRawData(reinterpret_cast<const char *>(grey.constScanLine(y)), grey.width());
}

// A size beyond what a page holds is a broken answer.
constexpr qint32 largestPictureSide = 20000;

QImage readGrey(QDataStream &in)
{
    qint32 width = 0, height = 0;
    in >> width >> height;
    if (in.status() != QDataStream::Ok || width <= 0 || height <= 0 || width > largestPictureSide
        || height > largestPictureSide) {
        if (width != 0 || height != 0)
            in.setStatus(QDataStream::ReadCorruptData);
        return {};
    }
    QImage picture(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height && in.status() == QDataStream::Ok; ++y) {
        if (in.readRawData(reinterpret_cast<char *>(picture.scanLine(y)), width) != width)
            in.setStatus(QDataStream::ReadPastEnd);
    }
    return picture;
}

} // namespace

QDataStream &operator<<(QDataStream &out, const PageReading &reading)
{
    out << qint32(reading.page) << qint32(reading.outcome) << reading.code.distribution << qint32(reading.code.hall)
        << qint32(reading.code.sheet) << reading.code.paper << qint32(reading.cells.size());
    for (const CellReading &c : reading.cells) {
        out << qint32(c.state) << c.ink;
        writeGrey(out, c.picture);
    }
    writeGrey(out, reading.header);
    return out;
}

QDataStream &operator>>(QDataStream &in, PageReading &reading)
{
    qint32 page = 0, outcome = 0, hall = 0, sheet = 0, cells = 0;
    in >> page >> outcome >> reading.code.distribution >> hall >> sheet >> reading.code.paper >> cells;
    reading.page = page;
    reading.outcome = PageOutcome(outcome);
    reading.code.hall = hall;
    reading.code.sheet = sheet;
    reading.cells.clear();
    for (qint32 i = 0; i < cells && in.status() == QDataStream::Ok; ++i) {
        CellReading c;
        qint32 state = 0;
        in >> state >> c.ink;
        c.picture = readGrey(in);
        c.state = CellState(state);
        reading.cells.append(c);
    }
    reading.header = readGrey(in);
    return in;
}

} // namespace korvel::attendance
