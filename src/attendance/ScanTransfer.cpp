/*
 * The binary exchange with the scan reader program: layouts travel in a file, and the answer comes
 * back as bytes that open with a magic number and a kind. The kind decides what follows, either a
 * count with that many pages or a refusal message. Each writing function and its reading
 * counterpart must agree on field order and types.
 */
#include "attendance/ScanTransfer.h"

#include "attendance/ScanError.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace korvel::attendance {

namespace {

constexpr quint32 answerMagic = 0x4b59'4f4b; // "KYOK"
constexpr qint32 pagesKind = 0;
constexpr qint32 refusalKind = 1;

ScanError halfWay()
{
    return ScanError(u"Tarama okuma programı yarıda kaldı; tarama bozuk olabilir."_s);
}

} // namespace

void writeLayouts(const QString &path, const QList<SheetLayout> &layouts)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ScanError(u"Geçici dosya yazılamadı: %1"_s.arg(path));
    QDataStream out(&file);
    out << qint32(layouts.size());
    for (const SheetLayout &layout : layouts)
        out << layout;
}

// A file that cannot be opened gives an empty list, just like a file that holds none; nothing is
// thrown.
QList<SheetLayout> readLayouts(const QString &path)
{
    QFile file(path);
    QList<SheetLayout> layouts;
    if (!file.open(QIODevice::ReadOnly))
        return layouts;
    QDataStream in(&file);
    qint32 count = 0;
    in >> count;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        SheetLayout layout;
        in >> layout;
        layouts.append(layout);
    }
    return layouts;
}

QByteArray pagesAnswer(const QList<PageReading> &pages)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << answerMagic << pagesKind << qint32(pages.size());
    for (const PageReading &page : pages)
        out << page;
    return bytes;
}

QByteArray refusalAnswer(const QString &message)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << answerMagic << refusalKind << message;
    return bytes;
}

QList<PageReading> readAnswer(const QByteArray &answer)
{
    QDataStream in(answer);
    quint32 magic = 0;
    qint32 kind = -1;
    in >> magic >> kind;
    // Empty output leaves the magic at 0, so a reader that died before answering ends here.
    if (magic != answerMagic)
        throw halfWay();
    if (kind == refusalKind) {
        QString message;
        in >> message;
        throw ScanError(message);
    }
    qint32 count = 0;
    in >> count;
    QList<PageReading> pages;
    for (qint32 i = 0; i < count; ++i) {
        PageReading page;
        in >> page;
        // A cut-off answer is refused as a whole, since a partial list would look like sheets
        // missing from the scan.
        if (in.status() != QDataStream::Ok)
            throw halfWay();
        pages.append(page);
    }
    return pages;
}

} // namespace korvel::attendance
