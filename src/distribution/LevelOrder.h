#pragma once

#include <QList>

namespace korvel::distribution {

// Most students left first, by pairwise exchanges of whole levels: each
// position trades with every later level that has more left. Not a stable
// sort (levels with equal counts may change places), and kept so, because
// the order decides which level opens each room.
template <class Level> void orderByStudentsLeft(QList<Level> &levels)
{
    for (qsizetype i = 0; i < levels.size(); ++i) {
        for (qsizetype j = i + 1; j < levels.size(); ++j) {
            if (levels[i].left < levels[j].left)
                levels.swapItemsAt(i, j);
        }
    }
}

} // namespace korvel::distribution
