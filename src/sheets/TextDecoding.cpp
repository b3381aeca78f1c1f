/*
 * Turns the raw bytes of a text file into a QString. decodeText goes by a UTF-16 mark first, then
 * tries the whole body as UTF-8, and leaves the body to decodeLineByLine only when that meets an
 * error. The line pass judges each line alone and notes which ranges it read as Windows-1254;
 * isLegacy later looks a range of the text up in those notes.
 */
#include "sheets/TextDecoding.h"

#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace korvel::sheets {

namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF");

std::optional<QStringConverter::Encoding> utf16Encoding(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// The cast matters where char is signed: 0xFE would be -2 there and pass for less than 0x80.
bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

DecodedText decodeLineByLine(QByteArrayView bytes)
{
    DecodedText decoded;
    decoded.text.reserve(bytes.size());
    bool hasUtf8Letters = false;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        // A line keeps its line feed, so the ranges cover the text without gaps; a last line
        // without one ends at the last byte.
        end = end < 0 ? bytes.size() : end + 1;
        const QByteArrayView line = bytes.sliced(start, end - start);
        // Stateless makes a letter cut off at the end of the line an error instead of something
        // held back for the next call.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8(line);
        if (!utf8.hasError()) {
            // ASCII reads the same in both encodings, so a plain line says nothing about which one
            // the file uses.
            hasUtf8Letters = hasUtf8Letters || !isAscii(line);
            decoded.text += text;
        } else {
            QStringDecoder turkish("windows-1254");
            const qsizetype from = decoded.text.size();
            decoded.text += turkish(line);
            // Offsets count characters of text, not bytes: after a UTF-8 line "ş" with its line
            // feed (3 bytes, 2 characters) the range starts at 2.
            decoded.legacyLines.append({from, decoded.text.size()});
        }
        start = end;
    }
    // Without UTF-8 letters anywhere the whole file is taken as Windows-1254, and no line stands
    // out as doubtful.
    if (!hasUtf8Letters)
        decoded.legacyLines.clear();
    return decoded;
}

} // namespace

bool DecodedText::isLegacy(qsizetype from, qsizetype to) const
{
    // The first line that ends after from.
    const auto line = std::upper_bound(legacyLines.cbegin(), legacyLines.cend(), from,
        [](qsizetype position, const std::pair<qsizetype, qsizetype> &range) { return position < range.second; });
    // An empty range counts as one character. With a legacy line [10, 20), the query [12, 12) is
    // true, while [5, 10) is false because the end is exclusive.
    return line != legacyLines.cend() && line->first < std::max(to, from + 1);
}

bool hasUnicodeMark(const QByteArray &bytes)
{
    return bytes.startsWith(utf8Mark) || utf16Encoding(bytes).has_value();
}

DecodedText decodeText(const QByteArray &bytes)
{
    if (const auto encoding = utf16Encoding(bytes)) {
        QStringDecoder decoder(*encoding);
        return {decoder(bytes), {}};
    }
    const QByteArrayView body = bytes.startsWith(utf8Mark) ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(body);
    if (!utf8.hasError())
        return {std::move(text), {}};
    return decodeLineByLine(body);
}

} // namespace korvel::sheets
