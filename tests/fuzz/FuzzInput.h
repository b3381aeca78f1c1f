#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace korvel::fuzz {

// The fuzzer's input as Qt bytes, without a copy.
inline QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The readers that open files by name (FreeXL, libzip, the templates) read
// the input from this file, in a folder of this fuzzing process; returns
// its path.
QString writeInputFile(const QByteArray &bytes, const QString &fileName = QStringLiteral("girdi"));

} // namespace korvel::fuzz
