/*
 * Makes a band's text boxes taller for the texts they will show and pushes what lies below them
 * down. The work runs in three passes: the growth of each named text is measured, evened out along
 * rows of framed cells, then turned into new boxes from top to bottom. The band's boxes change
 * only in the last pass, which decides what lies below what from the boxes as designed.
 */
#include "report/TextGrowth.h"

#include "report/Page.h"
#include "report/TextBlock.h"
#include "report/TextFit.h"

#include <QList>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace korvel::report {

namespace {

constexpr qreal tolerance = 0.5;

// True when two boxes share some of their width, so that one can push the other down. Boxes at
// 0–100 and 100–200 only meet at an edge and do not count.
bool sideBySide(const QRectF &a, const QRectF &b)
{
    return a.left() < b.right() - tolerance && b.left() < a.right() - tolerance;
}

bool sameRow(const ReportObject &a, const ReportObject &b)
{
    const bool touching
        = std::abs(a.box.right() - b.box.left()) < tolerance || std::abs(b.box.right() - a.box.left()) < tolerance;
    return touching && a.kind == ObjectKind::Text && b.kind == ObjectKind::Text && a.frame.lines && b.frame.lines
        && std::abs(a.box.top() - b.box.top()) < tolerance && std::abs(a.box.height() - b.box.height()) < tolerance;
}

// The height of the lines the longest text takes at its own size, up to
// maxLines; 0 where every text stands on one line (the box keeps its height
// and the text, if need be, shrinks).
qreal neededHeight(const ReportObject &object, const QStringList &texts, int maxLines)
{
    TextStyle ownSize = object.style;
    ownSize.shrinkFloor = 0;
    const qreal oneLine = linesHeight(ownSize, 1);
    const qreal most = linesHeight(ownSize, maxLines);
    qreal needed = 0;
    for (const QString &text : texts) {
        const qreal lines = heightAtFloor(text, object.box.width(), ownSize) - 2 * textGapY;
        if (lines > oneLine + tolerance)
            needed = std::max(needed, std::min(most, lines));
    }
    return needed;
}

} // namespace

void growForTexts(Band &band, const QHash<QString, QStringList> &textsOf, int maxLines)
{
    std::deque<ReportObject> &objects = band.objects();
    const int count = int(objects.size());
    QList<QRectF> designed;
    QList<qreal> growth(count, 0);
    for (int i = 0; i < count; ++i) {
        const ReportObject &object = objects[i];
        designed.append(object.box);
        const auto texts = textsOf.constFind(object.name);
        if (object.kind == ObjectKind::Text && object.visible && !object.name.isEmpty() && texts != textsOf.cend())
            growth[i] = std::max<qreal>(0, neededHeight(object, *texts, maxLines) - object.box.height());
    }
    if (std::all_of(growth.cbegin(), growth.cend(), [](qreal g) { return g == 0; }))
        return;
    // Framed cells side by side in one row stay one row.
    for (bool spread = true; spread;) {
        // Growth passes from neighbour to neighbour, so the scan repeats until nothing changes:
        // with growths 0, 0, 12 the middle cell takes 12 in the first round and the first cell in
        // the second. It ends because a growth only ever rises to one already present.
        spread = false;
        for (int i = 0; i < count; ++i) {
            for (int j = 0; j < count; ++j) {
                if (growth[j] > growth[i] && sameRow(objects[i], objects[j])) {
                    growth[i] = growth[j];
                    spread = true;
                }
            }
        }
    }

    QList<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    // From top to bottom, so the movement of an object above is known before the objects below it
    // ask for it.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return designed[a].top() < designed[b].top(); });
    QList<qreal> shift(count, 0);
    QList<qreal> bottomMoved(count, 0);
    for (int at = 0; at < count; ++at) {
        const int i = order[at];
        for (int before = 0; before < at; ++before) {
            const int j = order[before];
            // The largest movement counts, not the sum, because bottomMoved already carries what
            // came from further up: if A grows by 10 and B below it by 5, C below both moves by
            // 15.
            if (designed[j].bottom() <= designed[i].top() + tolerance && sideBySide(designed[j], designed[i]))
                shift[i] = std::max(shift[i], bottomMoved[j]);
        }
        ReportObject &object = objects[i];
        QRectF box = designed[i];
        // Moving only the top edge keeps the bottom where it was. The view gives up at most half
        // its height (100 high and pushed by 70, it loses 50), and its bottomMoved stays 0, so it
        // pushes nothing itself.
        if (object.kind == ObjectKind::DocumentView) {
            box.setTop(box.top() + std::min(shift[i], box.height() / 2));
        } else {
            box.translate(0, shift[i]);
            box.setHeight(box.height() + growth[i]);
            bottomMoved[i] = shift[i] + growth[i];
        }
        object.box = box;
    }
}

} // namespace korvel::report
