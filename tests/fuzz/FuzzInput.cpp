/*
 * Puts the fuzzer's bytes into a file for readers that need a path; runs in one process share a
 * folder and overwrite the same name.
 */
#include "FuzzInput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace korvel::fuzz {

QString writeInputFile(const QByteArray &bytes, const QString &fileName)
{
    static const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/korvel-fuzz-XXXXXX"));
    const QString path = folder.filePath(fileName);
    QFile file(path);
    // A short write aborts too, so that no reader gets a cut-off input.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

} // namespace korvel::fuzz
