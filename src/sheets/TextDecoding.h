#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace korvel::sheets {

// The text of a file, with the lines that had to be read as Windows-1254.
struct DecodedText
{
    QString text;
    // [start, end) of each such line in text, in order; only filled when the
    // file also has lines of UTF-8 letters, so that someone must check them.
    QList<std::pair<qsizetype, qsizetype>> legacyLines;

    // True when [from, to) of text lies on such a line.
    bool isLegacy(qsizetype from, qsizetype to) const;
};

// True when the bytes start with a UTF-8 or UTF-16 byte-order mark.
bool hasUnicodeMark(const QByteArray &bytes);

// As the byte-order mark says; otherwise line by line: a line that is valid
// UTF-8 as UTF-8, any other as Windows-1254 (Turkish). One stray byte then
// costs one line, not the whole file.
DecodedText decodeText(const QByteArray &bytes);

} // namespace korvel::sheets
