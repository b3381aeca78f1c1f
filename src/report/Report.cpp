/*
 * Holds a design with its variables and data sets, and turns it into sheets on request. prepare()
 * runs layout, the sheet finisher, document conversion and the problem check in that order, and
 * stores the outcome in m_prepared. Export, rendering and printing read only m_prepared, so a
 * change to the design shows only after another prepare().
 */
#include "report/Report.h"

#include "documents/Library.h"
#include "report/Output.h"
#include "report/Preparer.h"
#include "report/Printers.h"
#include "report/SheetCheck.h"
#include "report/TemplateFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::report {

namespace {

// Lists each document once, in order of first appearance, however many sheets show it.
QStringList documentsShown(const QList<PreparedPage> &pages)
{
    QStringList out;
    for (const PreparedPage &page : pages) {
        for (const Primitive &p : page.primitives) {
            if (p.kind == PrimitiveKind::DocumentView && !p.document.isEmpty() && !out.contains(p.document))
                out.append(p.document);
        }
    }
    return out;
}

} // namespace

// A null library is replaced by a new one, so m_documents can be used without a check. Sharing it
// with m_prepared keeps it alive for copies of the prepared sheets.
Report::Report(std::shared_ptr<documents::Library> documents)
    : m_documents(documents ? std::move(documents) : std::make_shared<documents::Library>())
{
    m_prepared.documents = m_documents;
}

void Report::clear()
{
    m_pages.clear();
    m_variables.clear();
    m_dataSets.clear();
    m_sheetFinisher = {};
}

// The template is read completely before anything is replaced, so a failed read leaves the old
// design. All variables are replaced too, so values set by the caller must come after loading;
// data sets stay.
void Report::loadTemplate(const QString &folder, const QString &fileName)
{
    TemplateDesign design = readTemplate(folder, fileName);
    m_pages = std::move(design.pages);
    m_variables = std::move(design.variables);
}

void Report::setVariable(const QString &name, const QString &text)
{
    m_variables.insert(name, text);
}

QString Report::variable(const QString &name) const
{
    return m_variables.value(name);
}

void Report::setDataSet(const QString &name, const store::Rows &rows)
{
    m_dataSets.insert(name, rows);
}

// Returns the first match in page, band and object order; a later object with the same name is not
// reached.
ReportObject *Report::objectNamed(const QString &name)
{
    for (Page &page : m_pages) {
        for (Band &band : page.bands()) {
            for (ReportObject &object : band.objects()) {
                if (object.name == name)
                    return &object;
            }
        }
    }
    return nullptr;
}

ReportObject &Report::findObject(const QString &name)
{
    if (ReportObject *object = objectNamed(name))
        return *object;
    throw std::runtime_error(u"Raporda \"%1\" adlı nesne bulunamadı."_s.arg(name).toStdString());
}

// Adding to the end of a deque leaves references to earlier pages valid, so callers may keep them
// while building.
Page &Report::addPage(PageSetup setup)
{
    return m_pages.emplace_back(setup);
}

void Report::prepare(Preparation mode)
{
    QList<PreparedPage> pages = preparePages(m_pages, m_variables, m_dataSets);
    if (m_sheetFinisher)
        m_sheetFinisher(pages);
    // Comes after the finisher, so documents it adds to or removes from the sheets are taken into
    // account.
    QStringList problems = m_documents->prepare(documentsShown(pages));
    // Old sheets are dropped only now, so an exception from layout or conversion leaves them as
    // they were.
    if (mode == Preparation::Afresh)
        clearPrepared();
    // Numbers the new sheets before they are appended: with 4 sheets held, the first new one is 5;
    // afresh it is 1.
    problems.append(sheetProblems(pages, m_prepared.pageCount() + 1));
    m_prepared.pages.append(std::move(pages));
    m_prepared.problems.append(problems);
}

void Report::clearPrepared()
{
    m_prepared.pages.clear();
    m_prepared.problems.clear();
}

void Report::exportPdf(const QString &pdfPath) const
{
    report::exportPdf(m_prepared, pdfPath);
}

QImage Report::renderPageToImage(int page, qreal dpi) const
{
    return report::renderPageToImage(m_prepared, page, dpi);
}

void Report::print(Printers &printers, const QString &printer, const QString &jobTitle) const
{
    // The folder and its PDF are deleted when this goes out of scope, also on an exception, so
    // printPdf must be done with the file when it returns.
    const QTemporaryDir folder(QDir::tempPath() + u"/korvel-yazdir-XXXXXX"_s);
    if (!folder.isValid())
        throw std::runtime_error(
            u"Yazdırma için geçici klasör açılamadı: %1"_s.arg(folder.errorString()).toStdString());
    const QString pdf = folder.filePath(u"baski.pdf"_s);
    report::exportPdf(m_prepared, pdf);
    printers.printPdf(pdf, printer, jobTitle);
}

} // namespace korvel::report
