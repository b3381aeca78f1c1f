#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace korvel::documents {

// What identifies one version of a document file.
struct Stamp
{
    QString path;
    qint64 size = -1;
    QDateTime modified;

    static Stamp of(const QString &path);
    bool exists() const { return size >= 0; }
    bool operator==(const Stamp &) const = default;
};

// Why a file cannot be a word-processor document by its content (random
// bytes saved under a document's name, which LibreOffice would "open" as
// text); empty text when it may be one. Names the file.
QString contentProblem(const QString &path);

struct ConversionError
{
    QString document;
    QString message; // Turkish, names the file
};

// Word-processor documents to PDF through LibreOffice headless, in a private
// profile so that an open LibreOffice window does not get in the way. Results
// are kept in the cache folder under a key made of path, size and modification
// time, so a document is converted once until it changes.
class Converter
{
public:
    // An empty program means: look for soffice on the PATH. A program that is
    // not there counts as LibreOffice missing.
    explicit Converter(QString cacheFolder = defaultCacheFolder(), QString program = {});

    static QString defaultCacheFolder();

    // Converts every document not cached yet, all in one LibreOffice call.
    QList<ConversionError> convert(const QStringList &documents);
    // The cached PDF of this version of the document; empty when not converted.
    QString cachedPdf(const QString &document) const;
    // True when a document at this path was converted once, whether or not it
    // is still there: a question page that was filed and has since gone.
    bool everConverted(const QString &document) const;
    // A copy of a converted document takes over its conversion, so a filed
    // page is not converted again. False when the source has none.
    bool adopt(const QString &source, const QString &copy);

    const QString &cacheFolder() const { return m_cacheFolder; }
    // False when LibreOffice is missing: every conversion then fails saying so.
    bool programFound() const { return !m_program.isEmpty(); }

private:
    QString pdfFor(const Stamp &stamp) const;
    QString markerFor(const QString &document) const;
    void remember(const QString &document) const;

    QString m_cacheFolder;
    QString m_program;
};

} // namespace korvel::documents
