#include "sheets/TextDecoding.h"

#include <QStringDecoder>
#include <optional>

namespace korvel::sheets {

namespace {

std::optional<QStringConverter::Encoding> markedEncoding(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QStringConverter::Utf8;
    if (bytes.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

} // namespace

bool hasUnicodeMark(const QByteArray &bytes)
{
    return markedEncoding(bytes).has_value();
}

QString decodeText(const QByteArray &bytes)
{
    if (const auto encoding = markedEncoding(bytes)) {
        QStringDecoder decoder(*encoding);
        return decoder(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder turkish("windows-1254");
    return turkish(bytes);
}

} // namespace korvel::sheets
