#pragma once

#include <QString>
#include <QStringList>

namespace korvel::sheets {
class Workbook;
}

namespace korvel::registry {

// Captions compare without case, blanks, points and Turkish letters:
// "Öğr. No" and "OGR NO" are the same caption.
QString foldedCaption(const QString &text);

// The column (from 1) of the row whose caption ranks first among `captions`
// (folded, the most telling first); 0 when none is there.
int captionColumn(const QStringList &foldedRow, const QStringList &captions);

// The folded captions of the row's first `columns` cells.
QStringList foldedRow(const sheets::Workbook &book, int row, int columns);

} // namespace korvel::registry
