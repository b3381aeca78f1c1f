#include "prints/SeatingMarks.h"

#include "distribution/NeighbourAudit.h"
#include "report/Page.h"
#include "rooms/HallLayout.h"
#include "store/Rows.h"

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {

constexpr qreal markSize = 9;
const QColor markColour(200, 0, 0);

QStringList levelByDesk(const store::Rows &students, qsizetype desks)
{
    QStringList levels;
    for (int k = 0; k < students.recordCount() && k < desks; ++k)
        levels << distribution::auditedLevel(students.textAt(k, 1), students.textAt(k, 0));
    return levels;
}

} // namespace

void markSameLevelNeighbours(report::Band &band, const rooms::Hall &hall, const SeatingGeometry &geometry,
                             int deskWidth, const store::Rows &students)
{
    const std::optional<rooms::DeskLayout> layout = rooms::hallLayout(hall);
    if (!layout)
        return;
    const QStringList levels = levelByDesk(students, geometry.desks.size());
    const QSizeF desk(deskWidth, geometry.desk.pitch() - 5);
    int marks = 0;
    for (const distribution::NeighbourPair &pair : distribution::neighbourPairs(*layout)) {
        if (pair.second > levels.size() || levels[pair.first - 1].isEmpty()
            || levels[pair.first - 1] != levels[pair.second - 1])
            continue;
        const QPointF a = QRectF(geometry.desks[pair.first - 1], desk).center();
        const QPointF b = QRectF(geometry.desks[pair.second - 1], desk).center();
        const QPointF middle = (a + b) / 2;
        band.addRectangle(QRectF(middle.x() - markSize / 2, middle.y() - markSize / 2, markSize, markSize))
            .setFill(markColour)
            .setFrame(report::FrameLine::All, 1, markColour);
        ++marks;
    }
    if (marks > 0) {
        band.addRectangle(QRectF(0, 139, markSize, markSize))
            .setFill(markColour)
            .setFrame(report::FrameLine::All, 1, markColour);
        band.addText(QRectF(markSize + 4, 136, 600, 14),
                     u"Aynı seviyeden iki öğrencinin komşu oturduğu sıralar (%1 çift)"_s.arg(marks))
            .setFont(7)
            .setAlignment(report::HAlign::Left, report::VAlign::Center);
    }
}

} // namespace korvel::prints
