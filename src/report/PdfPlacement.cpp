/*
 * Stamps page 1 of other PDFs onto the sheets of an already written PDF and saves the result under
 * a second name, using qpdf. placeDocumentPages opens the written PDF, hands each sheet that has
 * placements to placeOnPage, and writes the target once at the end. One FormLibrary serves the
 * whole run, so a document shown on many sheets is read and copied only once.
 */
#include "report/PdfPlacement.h"

#include <QFileInfo>
#include <map>
#include <memory>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::report {

namespace {

// Keyed by the path text as given, so two spellings of one file are copied twice.
class FormLibrary
{
public:
    explicit FormLibrary(QPDF &target)
        : m_target(target)
    {
    }

    // The form XObject of page 1 of the PDF, copied into the target once.
    const std::pair<std::string, QPDFObjectHandle> &form(const QString &pdfPath)
    {
        const auto found = m_forms.find(pdfPath);
        if (found != m_forms.end())
            return found->second;
        auto source = std::make_unique<QPDF>();
        source->processFile(QFile::encodeName(pdfPath).constData());
        QPDFObjectHandle foreign = QPDFPageDocumentHelper(*source).getAllPages().at(0).getFormXObjectForPage();
        // A page can only refer to objects owned by its own QPDF, hence the copy into the target.
        QPDFObjectHandle local = m_target.copyForeignObject(foreign);
        // The source must stay open until the target is written.
        m_sources.push_back(std::move(source));
        // Entries are never removed, so the map's size gives unique names: the first document
        // becomes /KorvelBelge1, the second /KorvelBelge2.
        const std::string name = "/KorvelBelge" + std::to_string(m_forms.size() + 1);
        return m_forms.emplace(pdfPath, std::make_pair(name, local)).first->second;
    }

private:
    QPDF &m_target;
    std::vector<std::unique_ptr<QPDF>> m_sources;
    std::map<QString, std::pair<std::string, QPDFObjectHandle>> m_forms;
};

QPDFObjectHandle xObjectsOf(QPDFPageObjectHelper &page)
{
    // With true, qpdf first gives the page its own copy of an inherited or shared dictionary, so
    // keys set on it here stay with this page.
    QPDFObjectHandle resources = page.getAttribute("/Resources", true);
    if (!resources.isDictionary()) {
        resources = QPDFObjectHandle::newDictionary();
        page.getObjectHandle().replaceKey("/Resources", resources);
    }
    QPDFObjectHandle xObjects = resources.getKey("/XObject");
    if (!xObjects.isDictionary()) {
        xObjects = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/XObject", xObjects);
    }
    return xObjects;
}

void placeOnPage(QPDF &pdf, QPDFPageObjectHelper &page, const QList<PdfPlacement> &placements, FormLibrary &forms)
{
    const QPDFObjectHandle::Rectangle media = page.getMediaBox().getArrayAsRectangle();
    QPDFObjectHandle xObjects = xObjectsOf(page);
    // This Q closes the q put before the page's content below, so the placements start from the
    // page's initial coordinates.
    std::string content = "\nQ\n";
    for (const PdfPlacement &placement : placements) {
        const auto &[name, form] = forms.form(placement.pdfPath);
        xObjects.replaceKey(name, form);
        // PDF heights run up from the bottom while the box runs down from the top. On a media box
        // from 0 to 842, a box from 100 to 300 becomes 542 to 742.
        const QPDFObjectHandle::Rectangle box(media.llx + placement.box.left(), media.ury - placement.box.bottom(),
            media.llx + placement.box.right(), media.ury - placement.box.top());
        // The three flags undo the page's own rotation and scaling, and let the form shrink or
        // grow to fit the box.
        content += page.placeFormXObject(form, name, box, true, true, true);
    }
    // The page's own content may leave its graphics state changed: wrap it.
    page.addPageContents(QPDFObjectHandle::newStream(&pdf, "q\n"), true);
    // Appended last, so the documents are painted over what the sheet already shows.
    page.addPageContents(QPDFObjectHandle::newStream(&pdf, content), false);
}

} // namespace

void placeDocumentPages(
    const QString &writtenPdf, const QString &targetPdf, const QList<QList<PdfPlacement>> &placements)
{
    try {
        // qpdf keeps the file names it is given as pointers: they must outlive the writer.
        const QByteArray source = QFile::encodeName(writtenPdf);
        const QByteArray target = QFile::encodeName(targetPdf);
        QPDF pdf;
        pdf.processFile(source.constData());
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
        FormLibrary forms(pdf);
        // Stops at the shorter of the two lists; sheets without an entry are written unchanged.
        for (qsizetype i = 0; i < placements.size() && i < qsizetype(pages.size()); ++i) {
            if (!placements[i].isEmpty())
                placeOnPage(pdf, pages[size_t(i)], placements[i], forms);
        }
        QPDFWriter writer(pdf, target.constData());
        writer.setStreamDataMode(qpdf_s_compress);
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.write();
    } catch (const std::exception &e) {
        // Failures on any of the PDFs end up here, including a document with no pages, where at(0)
        // throws. The message names the target only.
        throw std::runtime_error(u"\"%1\" PDF dosyası yazılamadı: %2"_s
                                     .arg(QFileInfo(targetPdf).fileName(), QString::fromLocal8Bit(e.what()))
                                     .toStdString());
    }
}

} // namespace korvel::report
