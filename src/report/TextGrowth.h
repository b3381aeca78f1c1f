#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace korvel::report {

class Band;

// Makes the named text objects of a band tall enough for the longest of the
// texts each will show: wrapped at words at its own size, at most `maxLines`
// lines (a longer text shrinks inside them), never shorter than designed.
// Framed cells side by side in its row grow with it. What lies below a grown
// object across its width moves down as much, gaps kept; a document view
// below keeps its bottom and gets shorter instead.
void growForTexts(Band &band, const QHash<QString, QStringList> &textsOf, int maxLines = 2);

} // namespace korvel::report
