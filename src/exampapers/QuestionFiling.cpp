/*
 * Checks a question document, creates its folders one by one and copies it in. The functions share
 * no state and report failure through what they return, a Turkish message or false. The target's
 * folder has to exist before copyDocument runs, as the copy creates no folder.
 */
#include "exampapers/QuestionFiling.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace korvel::exampapers {

namespace {

bool makeFolder(const QString &path)
{
    // mkdir makes a single level and fails when the parent is missing, so a parent has to come
    // before its children.
    return QFileInfo(path).isDir() || QDir().mkdir(path);
}

QString copyFailed(const QString &target, const QString &why)
{
    return u"\"%1\" kaydedilemedi: %2"_s.arg(QFileInfo(target).fileName(), why);
}

} // namespace

QString sourceProblem(const QString &source)
{
    if (source.trimmed().isEmpty())
        return u"Kaydedilecek yazılı kağıdını seçiniz."_s;
    if (!QFileInfo(source).isFile())
        return u"\"%1\" dosyası bulunamadı; hiçbir belge kaydedilmedi."_s.arg(QDir::toNativeSeparators(source));
    return {};
}

bool makeExamFolders(const QString &root, const std::array<QString, 3> &levels)
{
    if (!makeFolder(root))
        return false;
    for (const QString &level : levels) {
        if (!makeFolder(level))
            return false;
    }
    return true;
}

QString copyDocument(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return copyFailed(target, in.errorString());
    QSaveFile out(target);
    // Without the fallback, open fails where no temporary file can be made, instead of writing
    // straight over the target.
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return copyFailed(target, out.errorString());
    char buffer[64 * 1024];
    // A file of 150 KiB is read as 65536, 65536 and 22528 bytes; the next read gives 0 and ends
    // the loop.
    for (;;) {
        const qint64 read = in.read(buffer, sizeof buffer);
        if (read < 0) {
            out.cancelWriting();
            return copyFailed(target, in.errorString());
        }
        if (read == 0)
            break;
        if (out.write(buffer, read) != read) {
            out.cancelWriting();
            return copyFailed(target, out.errorString());
        }
    }
    if (!out.commit())
        return copyFailed(target, out.errorString());
    return {};
}

} // namespace korvel::exampapers
