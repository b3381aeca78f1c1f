/*
 * Takes a real word-processor page through the whole exam paper path: LibreOffice makes it, it is
 * filed for a class, put on the sheets of three students, drawn to an image and exported to PDF.
 * The ink is then measured in both outputs, to show that the page stays inside its view. The test
 * needs LibreOffice and is skipped without it.
 */
#include "OfficeDocument.h"
#include "Placements.h"
#include "SheetInk.h"
#include "TempStore.h"
#include "documents/Library.h"
#include "exampapers/HallPapers.h"
#include "exampapers/PaperJob.h"
#include "report/Output.h"
#include "report/Report.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <poppler-qt6.h>

using namespace Qt::StringLiterals;
using namespace korvel;
using korvel::testing::expectInkOnlyInside;
using korvel::testing::inkIn;

namespace {

const QString templates = QString::fromUtf8(KORVEL_TEMPLATES_DIR);

// A view's box on a sheet drawn at this resolution (the templates have no margins).
QRect pixels(const QRectF &view, qreal dpi)
{
    // Views are measured in 96ths of an inch, so at 60 dpi the scale is 0.625 and a left edge of
    // 18.9 becomes 11.8. toAlignedRect() rounds outwards, here to 11, so a pixel that is partly
    // covered counts as inside.
    const qreal scale = dpi / 96.0;
    return QRectF(view.topLeft() * scale, view.size() * scale).toAlignedRect();
}

} // namespace

// The filing window writes a .docx under a name ending in ".doc"; LibreOffice
// must still read it, and the page must land inside its view only.
TEST(ExamPaperDocuments, FiledDocxShowsItsInkInsideItsViewOnlyAndOnceInThePdf)
{
    if (korvel::testing::officeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    QTemporaryDir dir;
    korvel::testing::TempStore db;
    korvel::testing::Placements tablo{db.store()};
    for (int seat = 1; seat <= 3; ++seat)
        tablo.seat(u"Salon 1"_s, u"9/A"_s, 100 + seat, u"ÖĞRENCİ %1"_s.arg(seat), seat);

    exampapers::HallPrintChoices choices;
    choices.distribution = tablo.distribution;
    choices.exam = {u"I. DÖNEM"_s, u"I.  YAZILI"_s, u"1"_s};
    choices.lessons = {u"MATEMATİK"_s, u"FİZİK"_s, u"KİMYA"_s, u"TARİH"_s};
    const exampapers::QuestionTree tree(dir.path());
    const QString folder = tree.examFolder(choices.exam);
    // QFile::copy() does not create folders, so the exam's folder has to exist first.
    ASSERT_TRUE(QDir().mkpath(folder));

    const QString docx = korvel::testing::makeDocx(dir.path(), u"soru"_s,
        u"<p style=\"font-size:72pt\"><b>SORU 2 ÇĞİÖŞÜ ÇĞİÖŞÜ ÇĞİÖŞÜ ÇĞİÖŞÜ ÇĞİÖŞÜ ÇĞİÖŞÜ</b></p>"_s);
    ASSERT_FALSE(docx.isEmpty()) << "LibreOffice could not make the test document";
    // Filed as page 2 of class 9/A, which places it on the back of each sheet.
    ASSERT_TRUE(QFile::copy(docx, QDir(folder).filePath(u"9A_2.doc"_s)));

    report::Report work(std::make_shared<documents::Library>(documents::Converter(dir.filePath(u"onbellek"_s))));
    const exampapers::PaperBatch batch = exampapers::hallPapers(db.store(), tree, choices, u"Salon 1"_s);
    const exampapers::PaperSheets sheets = exampapers::preparePapers(work, templates, batch.papers);
    EXPECT_TRUE(sheets.notices.isEmpty()) << sheets.notices.join(u' ').toStdString();
    // Three students with a front and a back each.
    ASSERT_EQ(sheets.prepared.pageCount(), 6);

    const QRectF secondView(18.9, 37.8, 755.9, 1058.3); // nesne2 of yazili_kagidi.fr3
    expectInkOnlyInside(report::renderPageToImage(sheets.prepared, 1, 60), pixels(secondView, 60));

    const QString pdfPath = dir.filePath(u"salon.pdf"_s);
    report::exportPdf(sheets.prepared, pdfPath);
    // Three sheets show the document, but the PDF holds it once.
    EXPECT_EQ(korvel::testing::formXObjects(pdfPath), 1);
    const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(pdfPath);
    ASSERT_TRUE(pdf);
    ASSERT_EQ(pdf->numPages(), 6);
    // Pages are counted from 0, so these are the three backs.
    for (int sheet : {1, 3, 5}) {
        EXPECT_TRUE(pdf->page(sheet)->text(QRectF()).contains(u"SORU 2"_s));
        expectInkOnlyInside(pdf->page(sheet)->renderToImage(60, 60), pixels(secondView, 60));
    }
    // Page 1 is missing and so is bos.docx: the first view stays empty, and the run says so.
    EXPECT_FALSE(inkIn(pdf->page(0)->renderToImage(60, 60), pixels(QRectF(18.9, 125, 755.9, 975), 60)));
    // One notice for the hall, although three papers lack their first page.
    ASSERT_EQ(batch.notices.size(), 1);
}
