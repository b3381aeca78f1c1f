/*
 * Checks the code and corner marks that let a scanned control list be recognised. The first tests
 * turn a sheet code into text and a QR picture and back, and try texts that must be refused. The
 * fixture then prints a hall's list on A4 and A5, and its tests look at the prepared pages: the
 * right code on each sheet, nothing close to the marks, and a list that still prints from a
 * template without them.
 */
#include "TempStore.h"
#include "attendance/SheetLayout.h"
#include "distribution/DistributionRows.h"
#include "prints/ControlLists.h"
#include "report/Report.h"

#define ZX_USE_UTF8
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel;

namespace {

QString decoded(const QImage &symbol)
{
    // One grey byte per pixel is what the Lum format below stands for. The view only points into
    // this image, so the image must stay alive until the barcode is read.
    const QImage image = symbol.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(
        image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum, int(image.bytesPerLine()));
    return QString::fromStdString(ZXing::ReadBarcode(view).text());
}

TEST(SheetCode, readsBackWhatItWrites)
{
    const prints::SheetCode code{prints::distributionCode(u"Ortak Sınav 1"_s), 12, 3, u"A5"_s};
    EXPECT_EQ(prints::parseSheetCode(prints::sheetCodeText(code)), code);
    EXPECT_EQ(decoded(prints::qrCodeImage(prints::sheetCodeText(code))), prints::sheetCodeText(code));
    EXPECT_EQ(code.distribution.size(), 6);
    // The same name must give the same code on each call, or a sheet printed earlier would no
    // longer be matched to its distribution.
    EXPECT_EQ(prints::distributionCode(u"Ortak Sınav 1"_s), code.distribution);
    EXPECT_NE(prints::distributionCode(u"Ortak Sınav 2"_s), code.distribution);
}

TEST(SheetCode, refusesWhatIsNotOurs)
{
    // Apart from the first two, each text is a near miss with one fault: another prefix, a field
    // too few, a distribution code of three letters, a letter for a number, a sheet numbered 0,
    // and no paper.
    for (const QString &text : {u""_s, u"https://example.org"_s, u"KRV2/ABCDEF/1/1/A4"_s, u"KRV1/ABCDEF/1/1"_s,
             u"KRV1/ABC/1/1/A4"_s, u"KRV1/ABCDEF/x/1/A4"_s, u"KRV1/ABCDEF/1/0/A4"_s, u"KRV1/ABCDEF/1/1/"_s}) {
        EXPECT_FALSE(prints::parseSheetCode(text)) << text.toStdString();
    }
}

class ControlListMarks : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        // Seventy students make the list run past one sheet, and the long names widen the text so
        // that a clash with the marks would show.
        for (int seat = 1; seat <= 70; ++seat) {
            db.store().exec(u"insert into tablo (sinif, sira_no, dagitim_no, dagitim_adi, salon, ogr_no, ogr_adi, "
                            u"yer_no) values ('9/A', ?, ?, 'Ortak Sınav', 'B202', ?, ?, ?)"_s,
                {seat, seat, 100 + seat, u"ÖĞRENCİNİN ÇOK UZUN ADI VE SOYADI %1"_s.arg(seat), seat});
        }
    }

    void build(const QString &folder)
    {
        // The code is passed with sheet 0 and no paper. The printed sheets must carry their own
        // number and paper, which the first test below fills in for its comparison.
        prints::buildControlList(report, folder, QString::fromLatin1(GetParam()),
            distribution::hallRows(db.store(), u"Ortak Sınav"_s, u"B202"_s), u"B202"_s,
            {u"2026-2027"_s, u"DENEME LİSESİ"_s, u"I. DÖNEM"_s, u"I.  YAZILI"_s}, {}, code);
        // The tests read report.prepared(), which has pages only after this call.
        report.prepare();
    }

    korvel::testing::TempStore db;
    report::Report report;
    const prints::SheetCode code{prints::distributionCode(u"Ortak Sınav"_s), 2, 0, {}};
};

TEST_P(ControlListMarks, everySheetCarriesItsCodeAndFourMarksOverNothing)
{
    build(QStringLiteral(KORVEL_TEMPLATES_DIR));
    const report::PreparedReport &prepared = report.prepared();
    ASSERT_GE(prepared.pageCount(), 2);
    EXPECT_TRUE(prepared.problems.isEmpty()) << prepared.problems.join(u'\n').toStdString();
    for (int s = 0; s < prepared.pageCount(); ++s) {
        const report::PreparedPage &sheet = prepared.pages[s];
        attendance::SheetLayout layout;
        ASSERT_TRUE(attendance::readSheetLayout(sheet, layout)) << "sheet " << s + 1;
        EXPECT_FALSE(layout.cells.isEmpty());
        prints::SheetCode expected = code;
        expected.sheet = s + 1;
        expected.paper = QString::fromLatin1(GetParam());
        EXPECT_EQ(decoded(sheet.named(prints::sheetCodeObject).front()->picture), prints::sheetCodeText(expected));
        QStringList ours = {prints::sheetCodeObject};
        for (const QString &mark : attendance::cornerMarkNames())
            ours.append(mark);
        for (const report::Primitive &p : sheet.primitives) {
            if (!ours.contains(p.name))
                continue;
            for (const report::Primitive &other : sheet.primitives) {
                // The box is widened by 2 on each side, so something that comes close counts as a
                // touch: a mark from 10 to 20 is tested as 8 to 22. Primitives are told apart by
                // address, so two marks with the same name are still checked against each other.
                if (&other != &p && other.box.intersects(p.box.adjusted(-2, -2, 2, 2)))
                    ADD_FAILURE() << p.name.toStdString() << " touches " << other.text.toStdString() << " on sheet "
                                  << s + 1;
            }
        }
    }
}

TEST_P(ControlListMarks, aTemplateWithoutThemStillPrints)
{
    QTemporaryDir folder;
    const QString file = prints::controlListTemplate(QString::fromLatin1(GetParam()));
    QFile original(QStringLiteral(KORVEL_TEMPLATES_DIR) + u'/' + file);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(original.readAll());
    // Cuts the corner marks and the code out of a copy of the template and leaves the rest as it
    // was, like a template made before they were added.
    text.remove(QRegularExpression(u"\\s*<(rectangle|picture) name=\"(kose_[a-z_]+|yoklama_kodu)\"[^>]*/>"_s));
    QFile copy(folder.filePath(file));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(text.toUtf8());
    // Closing writes out what is still buffered; build() reads this file by its path right after.
    copy.close();
    build(folder.path());
    ASSERT_GE(report.prepared().pageCount(), 2);
    EXPECT_TRUE(report.prepared().pages[0].named(prints::sheetCodeObject).isEmpty());
    EXPECT_TRUE(report.prepared().pages[0].findText(u"ÖĞRENCİNİN ÇOK UZUN ADI VE SOYADI 1"_s));
}

INSTANTIATE_TEST_SUITE_P(Papers, ControlListMarks, ::testing::Values("A4", "A5"));

} // namespace
