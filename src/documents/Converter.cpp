/*
 * Turns documents into PDFs with LibreOffice and keeps the results in a cache folder. A Stamp of
 * path, size and modification time is hashed into the PDF's name, so a lookup needs no index, only
 * a check that the file exists. convert sorts out missing, cached and unreadable documents first,
 * stages copies of the rest, runs the program and moves its output into the cache. A separate
 * marker file, keyed by path alone, records that a path was once converted.
 */
#include "documents/Converter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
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

// A given path that is not executable yields an empty text, with no fallback to the search.
// convert reads the empty text as LibreOffice missing.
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

QString sha1Of(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

bool isUtf8Text(const QByteArray &head)
{
    // A zero byte does not occur in ordinary text, so it settles the matter before any decoding.
    if (head.contains('\0'))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The head may end inside a letter: only the last three bytes may be cut.
    const QString text = decoder(head.left(std::max<qsizetype>(0, head.size() - 3)));
    return !decoder.hasError() && !text.contains(QChar::ReplacementCharacter);
}

} // namespace

// Judges by the first 4096 bytes alone: a known signature passes at once, and anything else must
// read as UTF-8 text.
QString contentProblem(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return u"\"%1\" okunamadı: %2"_s.arg(fileName(path), file.errorString());
    const QByteArray head = file.read(4096);
    if (head.isEmpty())
        return u"\"%1\" boş bir dosya; içinde belge yok."_s.arg(fileName(path));
    static const QList<QByteArray> signatures{QByteArray("PK\x03\x04", 4), // .docx, .odt
        QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8), // .doc
        QByteArray("{\\rtf")};
    for (const QByteArray &signature : signatures) {
        if (head.startsWith(signature))
            return {};
    }
    if (isUtf8Text(head))
        return {};
    return u"\"%1\" bir Word belgesi değil: içeriği tanınmadı (bozuk ya da başka türden bir dosya)."_s.arg(
        fileName(path));
}

// The path is made absolute, so a relative and an absolute spelling give the same stamp. A folder
// counts as missing like an absent file: size -1 makes exists() false, while an empty file, size
// 0, still exists.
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
    // For /a/soru.docx with 1200 bytes, modified at 5000 ms, the hashed text is these three values
    // on separate lines. A change in any of them leads to another PDF name, and the old PDF stays
    // under its old one.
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

// Built from the path without size or time, so the marker still answers after the document is
// edited or deleted.
QString Converter::markerFor(const QString &document) const
{
    return QDir(m_cacheFolder).filePath(sha1Of(QFileInfo(document).absoluteFilePath()) + u".kaynak"_s);
}

void Converter::remember(const QString &document) const
{
    QFile marker(markerFor(document));
    if (marker.open(QIODevice::WriteOnly))
        marker.write(QFileInfo(document).absoluteFilePath().toUtf8());
}

bool Converter::everConverted(const QString &document) const
{
    return QFileInfo::exists(markerFor(document));
}

// The copy has its own path and so its own key, which is why the PDF is duplicated under a second
// name. The copy must already be on disk, since its stamp is read here.
bool Converter::adopt(const QString &source, const QString &copy)
{
    const QString pdf = cachedPdf(source);
    const Stamp stamp = Stamp::of(copy);
    if (pdf.isEmpty() || !stamp.exists())
        return false;
    const QString target = pdfFor(stamp);
    // QFile::copy refuses to overwrite, so a PDF left under this name has to go first.
    QFile::remove(target);
    if (!QFile::copy(pdf, target))
        return false;
    remember(copy);
    return true;
}

// Returns one error for each document that could not be converted, and an empty list when all have
// a PDF. Cached documents are passed over in silence.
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
        const bool seen
            = std::any_of(pending.cbegin(), pending.cend(), [&](const Staged &s) { return s.document == document; });
        // The PDF's name without its extension is the key again. A document listed twice is staged
        // once, as two equal keys would collide in the staging folder.
        if (!QFileInfo::exists(pdf) && !seen)
            pending.append({document, QFileInfo(pdf).completeBaseName()});
    }
    if (pending.isEmpty())
        return errors;
    // Checked only after the cache, so documents converted earlier remain available without
    // LibreOffice.
    if (m_program.isEmpty()) {
        for (const Staged &s : pending) {
            errors.append({s.document,
                u"LibreOffice bulunamadı; \"%1\" belgesi gösterilemiyor. "
                u"(libreoffice-writer-nogui paketi kurulmalı.)"_s.arg(fileName(s.document))});
        }
        return errors;
    }

    QDir().mkpath(m_cacheFolder);
    // The predicate also records the error, so a rejected document leaves the list with its reason
    // noted.
    pending.removeIf([&](const Staged &s) {
        const QString problem = contentProblem(s.document);
        if (!problem.isEmpty())
            errors.append({s.document, problem});
        return !problem.isEmpty();
    });
    if (pending.isEmpty())
        return errors;
    // Lies inside the cache folder, so finished PDFs can be renamed into place without crossing
    // file systems. It is deleted with its contents when convert returns.
    QTemporaryDir stage(QDir(m_cacheFolder).filePath(u"donusum-XXXXXX"_s));
    const auto options = [&](const QString &profile) {
        return QStringList{u"--headless"_s, u"--norestore"_s, u"--nologo"_s, u"--nolockcheck"_s,
            u"-env:UserInstallation="_s + QUrl::fromLocalFile(profile).toString(QUrl::FullyEncoded), u"--convert-to"_s,
            u"pdf"_s, u"--outdir"_s, stage.filePath(u"pdf"_s)};
    };
    // The shared profile first; should another LibreOffice hold it (a second
    // copy of the program, or tests side by side), the call ends without
    // output, and the documents left get one more try in a profile of their own.
    const QStringList profiles{QDir(m_cacheFolder).filePath(u"libreoffice-profili"_s), stage.filePath(u"profil"_s)};
    QHash<QString, QString> copies;
    for (const Staged &s : pending) {
        const QString suffix = QFileInfo(s.document).suffix();
        const QString copy = stage.filePath(suffix.isEmpty() ? s.key : s.key + u'.' + suffix);
        // A document that cannot be copied gets no entry and is not passed to LibreOffice. It
        // stays pending and is reported at the end.
        if (QFile::copy(s.document, copy))
            copies.insert(s.key, copy);
    }

    QString failure;
    // The second round runs only if the first ended without a start error or timeout and left
    // documents over.
    for (int attempt = 0; attempt < 2 && failure.isEmpty() && !pending.isEmpty(); ++attempt) {
        QStringList arguments = options(profiles[attempt]);
        for (const Staged &s : pending) {
            if (copies.contains(s.key))
                arguments.append(copies[s.key]);
        }
        QProcess office;
        office.setProcessChannelMode(QProcess::MergedChannels);
        office.start(m_program, arguments);
        // One minute plus ten seconds per document: three pending documents get 90,000 ms, and a
        // single one left for the second round gets 70,000.
        const int timeoutMs = 60'000 + 10'000 * int(pending.size());
        if (!office.waitForStarted())
            failure = office.errorString();
        else if (!office.waitForFinished(timeoutMs)) {
            office.kill();
            // Waits for the killed process to end before its output is collected.
            office.waitForFinished();
            failure = u"LibreOffice süre aşımına uğradı"_s;
        }
        // Runs after a timeout as well, so documents finished before it are kept.
        pending.removeIf([&](const Staged &s) {
            const QString produced = stage.filePath(u"pdf/"_s + s.key + u".pdf"_s);
            const QString target = QDir(m_cacheFolder).filePath(s.key + u".pdf"_s);
            // A missing file has size 0, so absent and empty output both leave the document
            // pending. The marker is written only once the PDF is in the cache.
            const bool done = QFileInfo(produced).size() > 0 && QFile::rename(produced, target);
            if (done)
                remember(s.document);
            return done;
        });
    }
    for (const Staged &s : pending) {
        errors.append({s.document,
            u"\"%1\" belgesi PDF'e dönüştürülemedi%2."_s.arg(
                fileName(s.document), failure.isEmpty() ? QString() : u": "_s + failure)});
    }
    return errors;
}

} // namespace korvel::documents
