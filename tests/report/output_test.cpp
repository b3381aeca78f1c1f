/*
 * Builds one small two-page report and sends it through each output path: page images, a PDF file
 * and a print job. Every test calls the same builder, which prepares the report before handing it
 * over. Results are read back independently, by sampling pixels, by opening the PDF with Poppler
 * or from the jobs the recording printers hold.
 */
#include "report/Printers.h"
#include "report/Report.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <poppler-qt6.h>

using namespace Qt::StringLiterals;
using namespace korvel;
using report::FrameLine;

namespace {

const QString turkish = u"ÇĞİÖŞÜ çğıöşü"_s;

// Two sheets: a framed text on the first, a filled box on the second (landscape).
report::Report twoSheets()
{
    report::Report r;
    r.addPage({}).addTitleBand().addText({100, 100, 300, 40}, turkish).setFont(16).setFrame(FrameLine::All);
    r.addPage({report::Paper::A4, report::Orientation::Landscape, {0, 0, 0, 0}})
        .addTitleBand()
        .addRectangle({50, 50, 100, 100})
        .setFill(Qt::black);
    r.prepare();
    return r;
}

bool inkIn(const QImage &image, const QRect &area)
{
    // bottom() and right() of a QRect are the last row and column inside it, so the loops include
    // them. The area must lie within the image, as pixel() has no valid answer outside it.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}

} // namespace

TEST(Output, PageImageHasThePaperSizeAndInkOnlyWhereObjectsAre)
{
    const report::Report r = twoSheets();
    const QImage first = r.renderPageToImage(0, 96);
    EXPECT_EQ(first.size(), QSize(794, 1123)); // A4 at 96 dpi
    // The first sheet has 10 mm margins: its frame starts at 37.8 + 100 units.
    EXPECT_TRUE(inkIn(first, QRect(138, 160, 2, 40))); // left frame line
    EXPECT_TRUE(inkIn(first, QRect(150, 145, 240, 30))); // the text
    // The box spans 137.8 to 177.8 units down the sheet, so rows 0 to 129 and 185 to 1084 must
    // stay free of dark pixels.
    EXPECT_FALSE(inkIn(first, QRect(0, 0, 794, 130)));
    EXPECT_FALSE(inkIn(first, QRect(0, 185, 794, 900)));

    const QImage second = r.renderPageToImage(1, 48);
    EXPECT_EQ(second.size(), QSize(561, 397)); // landscape A4 at 48 dpi
    // At 48 dpi a unit is half a pixel and this sheet has no margins, so the box from 50 to 150
    // covers pixels 25 to 75.
    EXPECT_TRUE(inkIn(second, QRect(30, 30, 40, 40)));
    EXPECT_FALSE(inkIn(second, QRect(80, 0, 400, 397)));
}

TEST(Output, PdfHoldsEverySheetWithItsPaperAndItsTurkishText)
{
    const report::Report r = twoSheets();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"rapor.pdf"_s);
    r.exportPdf(path);

    const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(path);
    ASSERT_TRUE(pdf);
    ASSERT_EQ(pdf->numPages(), 2);
    // PDF sizes are in points: 210 mm is 595.3 and 297 mm is 841.9.
    EXPECT_NEAR(pdf->page(0)->pageSizeF().width(), 595.3, 0.5);
    EXPECT_NEAR(pdf->page(1)->pageSizeF().width(), 841.9, 0.5);
    // An empty rectangle asks Poppler for the text of the whole page.
    EXPECT_EQ(pdf->page(0)->text(QRectF()).trimmed(), turkish);
}

TEST(Output, PdfToAFolderThatDoesNotExistGivesATurkishError)
{
    const report::Report r = twoSheets();
    try {
        r.exportPdf(u"/yok/klasor/rapor.pdf"_s);
        FAIL() << "no error";
    } catch (const std::runtime_error &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"PDF dosyası yazılamadı"_s)) << e.what();
    }
}

TEST(Output, PrintSendsOneJobToTheNamedOrTheDefaultPrinter)
{
    report::RecordingPrinters printers({{u"Salon Yazıcısı"_s, false}, {u"Müdür Yardımcısı"_s, true}});
    const report::Report r = twoSheets();
    // An empty printer name selects the entry flagged true, here the second one.
    r.print(printers, {}, u"Kontrol Listesi"_s);
    r.print(printers, u"Salon Yazıcısı"_s, u"Yazılı Kağıdı"_s);

    ASSERT_EQ(printers.jobs().size(), 2);
    EXPECT_EQ(printers.jobs()[0].printer, u"Müdür Yardımcısı"_s);
    EXPECT_EQ(printers.jobs()[0].title, u"Kontrol Listesi"_s);
    EXPECT_EQ(printers.jobs()[0].pageCount, 2);
    EXPECT_EQ(printers.jobs()[0].pageTexts.value(0).trimmed(), turkish);
    EXPECT_EQ(printers.jobs()[1].printer, u"Salon Yazıcısı"_s);
}
