/*
 * Splits decoded CSV text into cells in a single pass. The separator comes from a hint line or,
 * failing that, from the first line; after that each character extends the field, ends it, ends
 * the row or switches quoting. Row starts are tracked as well, because isLegacy is asked about
 * each row's range in the whole decoded text.
 */
#include "sheets/Readers.h"
#include "sheets/TextDecoding.h"

#include <array>

using namespace Qt::StringLiterals;

namespace korvel::sheets {

namespace {

// The separator that the first line uses most, outside quoted fields; a
// semicolon (what Turkish Excel writes) when the line has none or ties.
QChar detectSeparator(QStringView text)
{
    static constexpr std::array<char16_t, 3> candidates{u';', u',', u'\t'};
    std::array<int, 3> counts{};
    bool quoted = false;
    for (const QChar c : text) {
        // A doubled quote flips this twice and so changes nothing; a line break inside quotes does
        // not end the first line.
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        for (std::size_t i = 0; i < candidates.size() && !quoted; ++i)
            counts[i] += c == candidates[i] ? 1 : 0;
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        // Strictly greater, so a tie keeps the earlier candidate: two commas and two tabs give the
        // comma.
        if (counts[i] > counts[best])
            best = i;
    }
    return QChar(candidates[best]);
}

// Excel's own hint line, "sep=;", names the separator and is no row.
bool takeSeparatorHint(QStringView &text, QChar *separator)
{
    const bool lineEnds = text.size() == 5 || (text.size() > 5 && (text[5] == u'\r' || text[5] == u'\n'));
    if (!text.startsWith(u"sep=") || !lineEnds)
        return false;
    *separator = text[4];
    // Skips 7 characters when the hint ends in CRLF, else 6, or 5 when the text is nothing but the
    // hint.
    text = text.mid(text.mid(5).startsWith(u"\r\n") ? 7 : std::min<qsizetype>(6, text.size()));
    return true;
}

} // namespace

CellGrid readCsv(const DecodedText &decoded)
{
    const QString &text = decoded.text;
    QStringView rest(text);
    QChar separator;
    if (!takeSeparatorHint(rest, &separator))
        separator = detectSeparator(rest);

    CellGrid cells;
    // The length of the skipped hint line, or 0 without one.
    const qsizetype offset = rest.data() - text.data();
    qsizetype rowStart = 0;
    qint64 row = 0;
    qint64 column = 0;
    QString field;
    bool quoted = false;
    // As in Excel, a quote opens a quoted field only at the field's start.
    bool fieldStart = true;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QChar c = rest[i];
        const bool nextIsQuote = i + 1 < rest.size() && rest[i + 1] == u'"';
        // Must precede the plain quote test, or the first quote of a pair would close the field:
        // "a""b" reads a"b.
        if (quoted && c == u'"' && nextIsQuote) {
            field += u'"';
            ++i;
        } else if (c == u'"' && (quoted || fieldStart)) {
            quoted = !quoted;
        } else if (quoted) {
            field += c;
        } else if (c == separator) {
            cells.set(row, column++, field);
            field.clear();
            fieldStart = true;
            continue;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < rest.size() && rest[i + 1] == u'\n')
                ++i;
            cells.set(row, column, field);
            if (decoded.isLegacy(offset + rowStart, offset + i))
                cells.markLegacyEncoded(row);
            ++row;
            rowStart = i + 1;
            field.clear();
            column = 0;
            fieldStart = true;
            continue;
        } else {
            field += c;
        }
        fieldStart = false;
    }
    // The last row may lack a line break; after a final break the field is empty and set stores
    // nothing.
    cells.set(row, column, field);
    if (rowStart < rest.size() && decoded.isLegacy(offset + rowStart, offset + rest.size()))
        cells.markLegacyEncoded(row);
    return cells;
}

} // namespace korvel::sheets
