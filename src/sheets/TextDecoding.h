#pragma once

#include <QByteArray>
#include <QString>

namespace korvel::sheets {

// True when the bytes start with a UTF-8 or UTF-16 byte-order mark.
bool hasUnicodeMark(const QByteArray &bytes);

// The text of a file: as its byte-order mark says; otherwise UTF-8 when the
// bytes are valid UTF-8, and Windows-1254 (Turkish) when they are not.
QString decodeText(const QByteArray &bytes);

} // namespace korvel::sheets
