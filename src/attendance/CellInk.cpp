#include "attendance/CellInk.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace korvel::attendance {

namespace {

// Sheet units (1/96 inch) throughout.
constexpr qreal step = 0.5;
// How far the printed lines may lie from where the corner marks put them.
constexpr qreal lineSearch = 3;
// A printed line with what scanning and JPEG leave of it, each side of its middle.
constexpr qreal lineBand = 1.75;
// The cell's own frame lines are left out with this much of the cell.
constexpr qreal cellInset = 2.75;
// Ink is what is this much darker than the paper around it, after each
// sample is averaged with its neighbours (which evens out a scan's noise).
constexpr int inkContrast = 30;
// Marks closer than this are one mark (a tick crossed by its square's line).
constexpr int bridgeSamples = 4;
// A mark reaching no further than this is a dot; marks reaching this far
// in all are a pen's mark; between, a person would look twice.
constexpr qreal dotReach = 5.5;
constexpr qreal penReach = 8;

struct Line
{
    QPointF from;
    QPointF to;
};

QList<Line> printedLines(const SignatureCell &cell)
{
    QList<Line> lines;
    for (const QRectF &r : cell.printed + QList<QRectF>{cell.box}) {
        lines.append({r.topLeft(), r.topRight()});
        lines.append({r.bottomLeft(), r.bottomRight()});
        lines.append({r.topLeft(), r.bottomLeft()});
        lines.append({r.topRight(), r.bottomRight()});
    }
    return lines;
}

// The shift of the cell that lays its printed lines on the darkest pixels.
QPointF alignment(const ScanGrey &grey, const QTransform &toScan, const QList<Line> &lines)
{
    std::vector<QPointF> points;
    for (const Line &line : lines) {
        const qreal length = QLineF(line.from, line.to).length();
        for (qreal t = 0; t <= length; t += step)
            points.push_back(line.from + (line.to - line.from) * (t / length));
    }
    const auto darkness = [&](QPointF shift) {
        long sum = 0;
        for (const QPointF &p : points)
            sum += 255 - grey.value(toScan.map(p + shift));
        return sum;
    };
    QPointF best;
    long bestSum = -1;
    const auto tryAround = [&](QPointF centre, qreal reach, qreal by) {
        const QPointF from = centre;
        for (qreal dy = -reach; dy <= reach + 1e-9; dy += by) {
            for (qreal dx = -reach; dx <= reach + 1e-9; dx += by) {
                const QPointF shift = from + QPointF(dx, dy);
                if (const long sum = darkness(shift); sum > bestSum) {
                    bestSum = sum;
                    best = shift;
                }
            }
        }
    };
    tryAround({}, lineSearch, 1);
    tryAround(best, 0.5, 0.5);
    return best;
}

bool onPrintedLine(QPointF p, const QList<QRectF> &printed)
{
    for (const QRectF &r : printed) {
        if (r.adjusted(-lineBand, -lineBand, lineBand, lineBand).contains(p)
            && !r.adjusted(lineBand, lineBand, -lineBand, -lineBand).contains(p))
            return true;
    }
    return false;
}

struct Grid
{
    int width = 0;
    int height = 0;
    std::vector<int> values;
    std::vector<char> printed;
    int &at(int x, int y) { return values[std::size_t(y) * width + x]; }
};

// The level below which `share` of the samples lie.
int level(std::vector<int> samples, double share)
{
    if (samples.empty())
        return 255;
    const auto nth = samples.begin() + std::ptrdiff_t(double(samples.size() - 1) * share);
    std::nth_element(samples.begin(), nth, samples.end());
    return *nth;
}

// The reach of every mark: 8-connected ink, marks bridged across small gaps.
std::vector<qreal> markReaches(const std::vector<char> &ink, int width, int height)
{
    // Grown by the bridge, marks that nearly touch join.
    std::vector<char> grown(ink.size(), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!ink[std::size_t(y) * width + x])
                continue;
            for (int gy = std::max(0, y - bridgeSamples / 2); gy <= std::min(height - 1, y + bridgeSamples / 2); ++gy)
                for (int gx = std::max(0, x - bridgeSamples / 2); gx <= std::min(width - 1, x + bridgeSamples / 2);
                     ++gx)
                    grown[std::size_t(gy) * width + gx] = 1;
        }
    }
    std::vector<int> mark(ink.size(), -1);
    std::vector<qreal> reaches;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!grown[std::size_t(y) * width + x] || mark[std::size_t(y) * width + x] >= 0)
                continue;
            const int id = int(reaches.size());
            int minX = width, maxX = -1, minY = height, maxY = -1;
            stack.assign(1, {x, y});
            mark[std::size_t(y) * width + x] = id;
            while (!stack.empty()) {
                const auto [cx, cy] = stack.back();
                stack.pop_back();
                if (ink[std::size_t(cy) * width + cx]) {
                    minX = std::min(minX, cx), maxX = std::max(maxX, cx);
                    minY = std::min(minY, cy), maxY = std::max(maxY, cy);
                }
                for (int ny = std::max(0, cy - 1); ny <= std::min(height - 1, cy + 1); ++ny) {
                    for (int nx = std::max(0, cx - 1); nx <= std::min(width - 1, cx + 1); ++nx) {
                        const std::size_t i = std::size_t(ny) * width + nx;
                        if (grown[i] && mark[i] < 0) {
                            mark[i] = id;
                            stack.push_back({nx, ny});
                        }
                    }
                }
            }
            reaches.push_back(maxX < 0 ? 0 : std::max(maxX - minX + 1, maxY - minY + 1) * step);
        }
    }
    return reaches;
}

} // namespace

int ScanGrey::value(QPointF p) const
{
    const int x = int(std::lround(p.x()));
    const int y = int(std::lround(p.y()));
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return 255;
    return image.constScanLine(y)[x];
}

CellReading readCell(const ScanGrey &grey, const QTransform &toScan, const SignatureCell &cell)
{
    const QPointF shift = alignment(grey, toScan, printedLines(cell));
    const QTransform map = QTransform::fromTranslate(shift.x(), shift.y()) * toScan;
    const QRectF area = cell.box.adjusted(cellInset, cellInset, -cellInset, -cellInset);

    Grid grid;
    grid.width = std::max(1, int(area.width() / step));
    grid.height = std::max(1, int(area.height() / step));
    grid.values.resize(std::size_t(grid.width) * grid.height);
    grid.printed.resize(grid.values.size());
    std::vector<int> paperSamples;
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            const QPointF p = area.topLeft() + QPointF((x + 0.5) * step, (y + 0.5) * step);
            grid.at(x, y) = grey.value(map.map(p));
            grid.printed[std::size_t(y) * grid.width + x] = onPrintedLine(p, cell.printed);
            if (!grid.printed[std::size_t(y) * grid.width + x])
                paperSamples.push_back(grid.at(x, y));
        }
    }
    // Most of a cell is paper, even a signed one: its own light level, so
    // that a shadow over part of a photo is not ink.
    const int paper = level(paperSamples, 0.8);
    for (std::size_t i = 0; i < grid.values.size(); ++i) {
        if (grid.printed[i])
            grid.values[i] = paper;
    }
    std::vector<char> ink(grid.values.size(), 0);
    int inkSamples = 0;
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            int sum = 0, count = 0;
            for (int ny = std::max(0, y - 1); ny <= std::min(grid.height - 1, y + 1); ++ny) {
                for (int nx = std::max(0, x - 1); nx <= std::min(grid.width - 1, x + 1); ++nx) {
                    sum += grid.at(nx, ny);
                    ++count;
                }
            }
            if (!grid.printed[std::size_t(y) * grid.width + x] && sum < (paper - inkContrast) * count) {
                ink[std::size_t(y) * grid.width + x] = 1;
                ++inkSamples;
            }
        }
    }

    CellReading reading;
    reading.ink = paperSamples.empty() ? 0 : double(inkSamples) / double(paperSamples.size());
    qreal marks = 0;
    qreal longest = 0;
    for (const qreal reach : markReaches(ink, grid.width, grid.height)) {
        longest = std::max(longest, reach);
        if (reach > dotReach)
            marks += reach;
    }
    reading.state = marks >= penReach ? CellState::Present
        : longest <= dotReach         ? CellState::Absent
                                      : CellState::Unsure;
    reading.picture
        = QImage(int(std::ceil(cell.box.width())), int(std::ceil(cell.box.height())), QImage::Format_Grayscale8);
    for (int y = 0; y < reading.picture.height(); ++y) {
        uchar *line = reading.picture.scanLine(y);
        for (int x = 0; x < reading.picture.width(); ++x)
            line[x] = uchar(grey.value(map.map(cell.box.topLeft() + QPointF(x + 0.5, y + 0.5))));
    }
    return reading;
}

} // namespace korvel::attendance
