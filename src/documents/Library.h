#pragma once

#include "documents/Converter.h"
#include "documents/FirstPage.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

namespace korvel::documents {

// Converted documents and their first pages, for the report engine.
//   documents::Library library;             // cache in the user's cache folder
//   QStringList problems = library.prepare(allQuestionPaths);  // one LibreOffice call
//   if (const FirstPage *page = library.firstPage(path)) page->draw(painter, box);
class Library
{
public:
    explicit Library(Converter converter = Converter());

    // Converts the documents not converted yet (one LibreOffice call for all of
    // them) and loads their first pages. Returns one Turkish message per file
    // that cannot be shown.
    QStringList prepare(const QStringList &documents);
    // Page 1 of a prepared document; nullptr when it could not be converted.
    const FirstPage *firstPage(const QString &document) const;
    // Why a prepared document cannot be shown; empty text when it can.
    QString problemOf(const QString &document) const;
    // The converted PDF of a prepared document; empty when there is none.
    QString pdfPath(const QString &document) const;

    Converter &converter() { return m_converter; }

private:
    struct Entry
    {
        Stamp stamp;
        std::shared_ptr<FirstPage> page;
        QString problem;
    };
    Converter m_converter;
    QHash<QString, Entry> m_entries;
};

} // namespace korvel::documents
