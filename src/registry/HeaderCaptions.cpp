/*
 * Reduces header captions to one plain spelling and finds the column whose caption ranks best in a
 * list. foldedRow folds a row's cells and captionColumn then looks them up by exact comparison, so
 * its captions must be folded too.
 */
#include "registry/HeaderCaptions.h"

#include "sheets/Workbook.h"

namespace korvel::registry {

QString foldedCaption(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'ı':
        case u'İ':
            out += u'I';
            break;
        case u'ç':
        case u'Ç':
            out += u'C';
            break;
        case u'ğ':
        case u'Ğ':
            out += u'G';
            break;
        case u'ö':
        case u'Ö':
            out += u'O';
            break;
        case u'ş':
        case u'Ş':
            out += u'S';
            break;
        case u'ü':
        case u'Ü':
            out += u'U';
            break;
        default:
            // Blanks, dots and other signs are dropped: "Öğrenci No" becomes OGRENCINO.
            if (c.isLetterOrNumber())
                out += c.toUpper();
        }
    }
    return out;
}

int captionColumn(const QStringList &foldedRow, const QStringList &captions)
{
    int best = 0;
    qsizetype bestRank = captions.size();
    for (int column = 1; column <= foldedRow.size(); ++column) {
        const qsizetype rank = captions.indexOf(foldedRow[column - 1]);
        // An earlier caption wins wherever it stands, and on a tie the leftmost column stays.
        // Without a match the result is 0, as columns count from 1.
        if (rank >= 0 && rank < bestRank) {
            best = column;
            bestRank = rank;
        }
    }
    return best;
}

QStringList foldedRow(const sheets::Workbook &book, int row, int columns)
{
    QStringList cells;
    for (int column = 1; column <= columns; ++column)
        cells.append(foldedCaption(book.cellText(row, column)));
    return cells;
}

} // namespace korvel::registry
