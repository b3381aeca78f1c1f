/*
 * Converts a document, then reads its page count and draws its first page from the cached PDF.
 * Each failure returns early with problem set and the other fields at their defaults.
 */
#include "documents/DocumentProof.h"

#include "documents/Converter.h"

#include <QFileInfo>
#include <poppler-qt6.h>

using namespace Qt::StringLiterals;

namespace korvel::documents {

DocumentProof proofOf(Converter &converter, const QString &document, int pictureWidth)
{
    DocumentProof proof;
    const QList<ConversionError> errors = converter.convert({document});
    if (!errors.isEmpty()) {
        proof.problem = errors.first().message;
        return proof;
    }
    const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(converter.cachedPdf(document));
    // A PDF that failed to load or is locked gives no page, and the check below covers both.
    const std::unique_ptr<Poppler::Page> page = pdf && !pdf->isLocked() ? pdf->page(0) : nullptr;
    if (!page) {
        proof.problem = u"\"%1\" belgesinin ilk sayfası okunamadı."_s.arg(QFileInfo(document).fileName());
        return proof;
    }
    proof.pageCount = pdf->numPages();
    pdf->setRenderHint(Poppler::Document::Antialiasing);
    pdf->setRenderHint(Poppler::Document::TextAntialiasing);
    // PDF sizes are in points, 72 to the inch: a page 595 points wide drawn 160 pixels wide needs
    // about 19.4 dpi.
    const qreal dpi = 72.0 * pictureWidth / page->pageSizeF().width();
    proof.firstPage = page->renderToImage(dpi, dpi);
    return proof;
}

} // namespace korvel::documents
