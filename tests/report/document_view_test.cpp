/*
 * Checks that an office document placed in a report view is drawn inside that view, both in page
 * images and in exported PDFs. The fixture makes a real document with LibreOffice, and
 * reportShowing() prepares a report with that document on each sheet. The tests then look for ink
 * on the rendered pages, count the embedded drawings in the PDF and read the reported problems.
 */
#include "OfficeDocument.h"
#include "SheetInk.h"
#include "documents/Library.h"
#include "report/Report.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <poppler-qt6.h>

using namespace Qt::StringLiterals;
using namespace korvel;

namespace {

// The view sits at (100, 200) inside 10 mm margins (37.8 units).
const QRectF view(100, 200, 500, 400);

// The view on a page drawn at this resolution, in pixels.
QRect viewPixels(qreal dpi)
{
    // Report units are 1/96 inch. At 60 dpi the scale is 0.625, so the left edge 137.8 becomes
    // 86.125 and the right edge 637.8 becomes 398.625; aligning outwards gives pixels 86 to 399,
    // so ink on a partly covered edge pixel still counts as inside.
    const qreal scale = dpi / 96.0;
    const QRectF onPaper = view.translated(37.8, 37.8);
    return QRectF(onPaper.topLeft() * scale, onPaper.size() * scale).toAlignedRect();
}

void expectInkOnlyInsideTheView(const QImage &page, qreal dpi)
{
    korvel::testing::expectInkOnlyInside(page, viewPixels(dpi));
}

class DocumentView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running.
        if (korvel::testing::officeProgram().isEmpty())
            GTEST_SKIP() << "LibreOffice (soffice) is not installed";
        // Large type over the whole first page, so that the fitted page shows ink.
        docx = korvel::testing::makeDocx(dir.path(), u"9A_1"_s,
            u"<p style=\"font-size:72pt\"><b>SORU 1 ÇĞİÖŞÜ ÇĞİÖŞÜ ÇĞİÖŞÜ ÇĞİÖŞÜ ÇĞİÖŞÜ ÇĞİÖŞÜ ÇĞİÖŞÜ</b></p>"_s);
        ASSERT_FALSE(docx.isEmpty()) << "LibreOffice could not make the test document";
    }

    report::Report reportShowing(const QString &document, int sheets)
    {
        report::Report r(std::make_shared<documents::Library>(documents::Converter(dir.filePath(u"onbellek"_s))));
        // Every sheet is a page of its own with its own view, all naming the same document.
        for (int i = 0; i < sheets; ++i)
            r.addPage({}).addTitleBand().addDocumentView(view, document).name = u"nesne"_s;
        r.prepare();
        return r;
    }

    // Belongs to the fixture, so it outlives the reports local to a test body and removes its
    // folder afterwards.
    QTemporaryDir dir;
    QString docx;
};

} // namespace

TEST_F(DocumentView, PageImageHasInkInsideTheViewAndNoneOutside)
{
    const report::Report r = reportShowing(docx, 1);
    EXPECT_TRUE(r.prepared().problems.isEmpty()) << r.prepared().problems.join(u' ').toStdString();
    // Not at 96 dpi: the page must follow the painter's scale as well as its place.
    for (const qreal dpi : {60.0, 150.0})
        expectInkOnlyInsideTheView(r.renderPageToImage(0, dpi), dpi);
}

TEST_F(DocumentView, PdfDrawsTheDocumentOnceAndShowsItOnEverySheetInsideTheView)
{
    const report::Report r = reportShowing(docx, 3);
    const QString path = dir.filePath(u"kagitlar.pdf"_s);
    r.exportPdf(path);

    // A form XObject is a drawing that PDF pages can refer to repeatedly; three sheets must share
    // a single one.
    EXPECT_EQ(korvel::testing::formXObjects(path), 1);
    const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(path);
    ASSERT_TRUE(pdf);
    ASSERT_EQ(pdf->numPages(), 3);
    for (int i = 0; i < 3; ++i) {
        // An empty rectangle asks Poppler for the text of the whole page.
        EXPECT_TRUE(pdf->page(i)->text(QRectF()).contains(u"SORU 1"_s));
        expectInkOnlyInsideTheView(pdf->page(i)->renderToImage(60, 60), 60);
    }
}

TEST_F(DocumentView, DocumentThatCannotBeShownLeavesAnEmptyViewAndNamesTheFile)
{
    // Nothing creates this file; SetUp makes only 9A_1.
    const report::Report r = reportShowing(dir.filePath(u"9A_2.doc"_s), 1);
    ASSERT_EQ(r.prepared().problems.size(), 1);
    EXPECT_TRUE(r.prepared().problems[0].contains(u"9A_2.doc\" belgesi bulunamadı."_s));
    // 794 by 1123 pixels is A4 at 96 dpi, so the whole sheet must be blank.
    EXPECT_FALSE(korvel::testing::inkIn(r.renderPageToImage(0, 96), QRect(0, 0, 794, 1123)));
    const QString path = dir.filePath(u"bos.pdf"_s);
    r.exportPdf(path);
    EXPECT_EQ(korvel::testing::formXObjects(path), 0);
}
