/*
 * Keeps one entry per document path: the stamp it was prepared under, and either its first page or
 * a problem text. prepare() fills the entries and the lookups only read them, so a path never
 * prepared gives nullptr or empty text.
 */
#include "documents/Library.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace korvel::documents {

Library::Library(Converter converter)
    : m_converter(std::move(converter))
{
}

QStringList Library::prepare(const QStringList &documents)
{
    QStringList todo;
    for (const QString &document : documents) {
        const auto it = m_entries.constFind(document);
        // Failed documents are stored with their stamp as well, so one is tried again only when
        // its stamp differs.
        if (it == m_entries.constEnd() || it->stamp != Stamp::of(document))
            todo.append(document);
    }
    QHash<QString, QString> reasons;
    for (const ConversionError &error : m_converter.convert(todo))
        reasons.insert(error.document, error.message);

    for (const QString &document : todo) {
        Entry entry{Stamp::of(document), nullptr, reasons.value(document)};
        if (entry.problem.isEmpty()) {
            entry.page = FirstPage::load(m_converter.cachedPdf(document));
            if (!entry.page)
                entry.problem = u"\"%1\" belgesinin ilk sayfası okunamadı."_s.arg(QFileInfo(document).fileName());
        }
        // Replacing an entry frees its old page: a pointer from firstPage() must not be kept
        // across a prepare() that reloads the document.
        m_entries.insert(document, std::move(entry));
    }

    // Goes over all requested documents, so a problem stored by an earlier call is reported again.
    QStringList problems;
    for (const QString &document : documents) {
        const QString problem = m_entries.value(document).problem;
        if (!problem.isEmpty() && !problems.contains(problem))
            problems.append(problem);
    }
    return problems;
}

const FirstPage *Library::firstPage(const QString &document) const
{
    const auto it = m_entries.constFind(document);
    return it == m_entries.constEnd() ? nullptr : it->page.get();
}

QString Library::problemOf(const QString &document) const
{
    return m_entries.value(document).problem;
}

QString Library::pdfPath(const QString &document) const
{
    const FirstPage *page = firstPage(document);
    return page ? page->pdfPath() : QString();
}

} // namespace korvel::documents
