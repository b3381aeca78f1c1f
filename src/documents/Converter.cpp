#include "documents/Converter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::documents {

namespace {

QString findOffice()
{
    for (const QString &name : {u"soffice"_s, u"libreoffice"_s}) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QString usableProgram(const QString &program)
{
    if (program.isEmpty())
        return findOffice();
    return QFileInfo(program).isExecutable() ? program : QString();
}

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// LibreOffice names its output after the input, so every document is staged
// under its own key: documents of the same name in different folders differ.
struct Staged
{
    QString document;
    QString key;
};

} // namespace

Stamp Stamp::of(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return Stamp{info.absoluteFilePath(), -1, {}};
    return Stamp{info.absoluteFilePath(), info.size(), info.lastModified()};
}

Converter::Converter(QString cacheFolder, QString program)
    : m_cacheFolder(std::move(cacheFolder))
    , m_program(usableProgram(program))
{
}

QString Converter::defaultCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/belgeler"_s;
}

QString Converter::pdfFor(const Stamp &stamp) const
{
    const QByteArray identity = (stamp.path + u'\n' + QString::number(stamp.size) + u'\n'
                                 + QString::number(stamp.modified.toMSecsSinceEpoch()))
                                    .toUtf8();
    const QString key = QString::fromLatin1(QCryptographicHash::hash(identity, QCryptographicHash::Sha1).toHex());
    return QDir(m_cacheFolder).filePath(key + u".pdf"_s);
}

QString Converter::cachedPdf(const QString &document) const
{
    const Stamp stamp = Stamp::of(document);
    if (!stamp.exists())
        return {};
    const QString pdf = pdfFor(stamp);
    return QFileInfo::exists(pdf) ? pdf : QString();
}

QList<ConversionError> Converter::convert(const QStringList &documents)
{
    QList<ConversionError> errors;
    QList<Staged> pending;
    for (const QString &document : documents) {
        const Stamp stamp = Stamp::of(document);
        if (!stamp.exists()) {
            errors.append({document, u"\"%1\" belgesi bulunamadı."_s.arg(QDir::toNativeSeparators(document))});
            continue;
        }
        const QString pdf = pdfFor(stamp);
        const bool seen = std::any_of(pending.cbegin(), pending.cend(),
                                      [&](const Staged &s) { return s.document == document; });
        if (!QFileInfo::exists(pdf) && !seen)
            pending.append({document, QFileInfo(pdf).completeBaseName()});
    }
    if (pending.isEmpty())
        return errors;
    if (m_program.isEmpty()) {
        for (const Staged &s : pending) {
            errors.append({s.document, u"LibreOffice bulunamadı; \"%1\" belgesi gösterilemiyor. "
                                       u"(libreoffice-writer-nogui paketi kurulmalı.)"_s.arg(fileName(s.document))});
        }
        return errors;
    }

    QDir().mkpath(m_cacheFolder);
    QTemporaryDir stage(QDir(m_cacheFolder).filePath(u"donusum-XXXXXX"_s));
    QStringList arguments{u"--headless"_s, u"--norestore"_s, u"--nologo"_s, u"--nolockcheck"_s,
                          u"-env:UserInstallation="_s
                              + QUrl::fromLocalFile(QDir(m_cacheFolder).filePath(u"libreoffice-profili"_s)).toString(QUrl::FullyEncoded),
                          u"--convert-to"_s, u"pdf"_s, u"--outdir"_s, stage.filePath(u"pdf"_s)};
    for (const Staged &s : pending) {
        const QString suffix = QFileInfo(s.document).suffix();
        const QString copy = stage.filePath(suffix.isEmpty() ? s.key : s.key + u'.' + suffix);
        if (QFile::copy(s.document, copy))
            arguments.append(copy);
    }

    QProcess office;
    office.setProcessChannelMode(QProcess::MergedChannels);
    office.start(m_program, arguments);
    const int timeoutMs = 60'000 + 10'000 * int(pending.size());
    QString failure;
    if (!office.waitForStarted())
        failure = office.errorString();
    else if (!office.waitForFinished(timeoutMs)) {
        office.kill();
        office.waitForFinished();
        failure = u"LibreOffice süre aşımına uğradı"_s;
    }

    for (const Staged &s : pending) {
        const QString produced = stage.filePath(u"pdf/"_s + s.key + u".pdf"_s);
        const QString target = QDir(m_cacheFolder).filePath(s.key + u".pdf"_s);
        if (QFileInfo(produced).size() > 0 && QFile::rename(produced, target))
            continue;
        errors.append({s.document, u"\"%1\" belgesi PDF'e dönüştürülemedi%2."_s.arg(
                                       fileName(s.document), failure.isEmpty() ? QString() : u": "_s + failure)});
    }
    return errors;
}

} // namespace korvel::documents
