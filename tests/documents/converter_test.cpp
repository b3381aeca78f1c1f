/*
 * Exercises document conversion end to end: test documents made by LibreOffice are copied to
 * chosen paths, turned into PDFs, and the PDFs are opened again to compare their text or page
 * size. The fixture makes two source documents once and shares them through static members, while
 * each test gets an empty cache folder of its own. Tests on the fixture are skipped when
 * LibreOffice is not installed. The two plain tests at the end run without it, covering the
 * missing-program messages and the fitting arithmetic.
 */
#include "OfficeDocument.h"
#include "documents/Converter.h"
#include "documents/Library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <poppler-qt6.h>

using namespace Qt::StringLiterals;
using namespace korvel;

namespace {

// Documents made once for the whole suite: LibreOffice takes a few seconds a start.
class Converting : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (korvel::testing::officeProgram().isEmpty())
            return;
        // A pointer, because the folder must exist only between suite set-up and tear-down; when
        // LibreOffice is missing it stays null and deleting it does nothing.
        source = new QTemporaryDir;
        // QFile::copy creates no folders, so those the tests copy into must exist first.
        QDir(source->path()).mkpath(u"9A"_s);
        QDir(source->path()).mkpath(u"10B"_s);
        first = korvel::testing::makeDocx(source->path(), u"soru"_s, u"<h1>Birinci Sınıf Soruları: ÇĞİÖŞÜ</h1>"_s);
        second = korvel::testing::makeDocx(source->path(), u"ikinci"_s, u"<h1>İkinci belge</h1>"_s);
    }
    static void TearDownTestSuite()
    {
        delete source;
        source = nullptr;
    }

    void SetUp() override
    {
        // The skip comes before the check below: without LibreOffice the names are empty for a
        // harmless reason, with it an empty name is a failure.
        if (korvel::testing::officeProgram().isEmpty())
            GTEST_SKIP() << "LibreOffice (soffice) is not installed";
        ASSERT_FALSE(first.isEmpty()) << "LibreOffice could not make the test document";
    }

    // A copy of a made document at a path of the test's choice.
    QString placed(const QString &made, const QString &relative)
    {
        const QString path = QDir(source->path()).filePath(relative);
        // QFile::copy refuses to replace an existing file.
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(made, path));
        return path;
    }

    // Text of the first page; a null rectangle means the whole page. A PDF that does not load
    // gives an empty string, so the caller's comparison fails instead of the test crashing.
    static QString pdfText(const QString &pdf)
    {
        const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(pdf);
        return document ? document->page(0)->text(QRectF()) : QString();
    }

    static inline QTemporaryDir *source = nullptr;
    static inline QString first;
    static inline QString second;
    QTemporaryDir cache;
};

} // namespace

TEST_F(Converting, DocumentsOfTheSameNameInDifferentFoldersConvertInOneCallEachToItsOwnPdf)
{
    // Question pages are filed under the same name in many folders; ".doc" names hold .docx content.
    const QString a = placed(first, u"9A/9A_1.doc"_s);
    const QString b = placed(second, u"10B/9A_1.doc"_s);
    documents::Converter converter(cache.path());
    // The first document is listed twice on purpose: a duplicate must not produce an error.
    EXPECT_TRUE(converter.convert({a, b, a}).isEmpty());

    EXPECT_TRUE(pdfText(converter.cachedPdf(a)).contains(u"Birinci Sınıf Soruları: ÇĞİÖŞÜ"_s));
    EXPECT_TRUE(pdfText(converter.cachedPdf(b)).contains(u"İkinci belge"_s));
}

TEST_F(Converting, ConvertedDocumentIsNotConvertedAgainUntilItChanges)
{
    const QString doc = placed(first, u"9A/9A_2.doc"_s);
    EXPECT_TRUE(documents::Converter(cache.path()).convert({doc}).isEmpty());

    // Without LibreOffice a second conversion can only succeed from the cache.
    documents::Converter offline(cache.path(), u"/yok/soffice"_s);
    EXPECT_TRUE(offline.convert({doc}).isEmpty());
    EXPECT_FALSE(offline.cachedPdf(doc).isEmpty());

    QFile file(doc);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // Sixteen more bytes make the cached PDF stale. The offline converter then has neither a
    // cached result nor a program to make one, so it reports one error.
    file.write(QByteArray(16, '\0'));
    file.close();
    EXPECT_TRUE(offline.cachedPdf(doc).isEmpty());
    EXPECT_EQ(offline.convert({doc}).size(), 1);
}

TEST_F(Converting, FileThatCannotBeConvertedIsNamedAndTheOthersStillConvert)
{
    const QString good = placed(first, u"9A/9A_3.doc"_s);
    const QString broken = QDir(source->path()).filePath(u"10B/bozuk.docx"_s);
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Starts like a zip archive, but no archive follows. The space after \x04 also ends the hex
    // escape, which would otherwise swallow the letter b.
    file.write("PK\x03\x04 bu bir belge değil");
    file.close();

    // The broken document goes first, so its failure has the chance to stop the good one; a single
    // error shows it did not.
    const QList<documents::ConversionError> errors = documents::Converter(cache.path()).convert({broken, good});
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].document, broken);
    EXPECT_TRUE(errors[0].message.startsWith(u"\"bozuk.docx\" belgesi PDF'e dönüştürülemedi"_s))
        << errors[0].message.toStdString();
}

TEST_F(Converting, LibraryGivesTheFirstPageFittedIntoABox)
{
    const QString doc = placed(first, u"9A/9A_4.doc"_s);
    documents::Library library{documents::Converter(cache.path())};
    EXPECT_TRUE(library.prepare({doc}).isEmpty());
    const documents::FirstPage *page = library.firstPage(doc);
    ASSERT_NE(page, nullptr);
    EXPECT_NEAR(page->size().width(), 595.3, 1); // LibreOffice's default paper here is A4
    const QRectF fitted = page->fitted({0, 0, 1000, 1000});
    // For an A4 page of about 595 x 842 the scale is 1000 / 842, so the result is about 707 wide,
    // 1000 high and starts near 146 from the left.
    EXPECT_NEAR(fitted.width() / fitted.height(), page->size().width() / page->size().height(), 1e-6);
    EXPECT_NEAR(fitted.height(), 1000, 1e-6);
    EXPECT_NEAR(fitted.left(), (1000 - fitted.width()) / 2, 1e-6);
}

TEST(Documents, WithoutLibreOfficeEveryDocumentIsNamedInAClearMessage)
{
    QTemporaryDir dir;
    const QString doc = dir.filePath(u"9A_1.doc"_s);
    QFile file(doc);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("soru");
    file.close();

    documents::Library library{documents::Converter(dir.filePath(u"onbellek"_s), u"/yok/soffice"_s)};
    // One document exists and the other does not: the missing file gets its own message, not the
    // one about LibreOffice.
    const QStringList problems = library.prepare({doc, dir.filePath(u"yok.docx"_s)});
    ASSERT_EQ(problems.size(), 2);
    EXPECT_TRUE(problems[0].startsWith(u"LibreOffice bulunamadı; \"9A_1.doc\" belgesi gösterilemiyor."_s))
        << problems[0].toStdString();
    EXPECT_TRUE(problems[1].contains(u"yok.docx\" belgesi bulunamadı."_s)) << problems[1].toStdString();
    EXPECT_EQ(library.firstPage(doc), nullptr);
}

TEST(Documents, FitInsideKeepsTheAspectAndCentres)
{
    struct Case
    {
        QSizeF content;
        QRectF box;
        QRectF expected;
    };
    // First case: the scales are 100/100 and 100/200, the smaller gives 50 x 100, and half of the
    // 50 left over becomes the left margin of 25. In the second, the top is 10 + (100 - 50) / 2 =
    // 35. Empty content must give an empty rectangle.
    const Case cases[] = {
        {{100, 200}, {0, 0, 100, 100}, {25, 0, 50, 100}}, // tall page in a square
        {{200, 100}, {10, 10, 100, 100}, {10, 35, 100, 50}}, // wide page in a square
        {{595, 842}, {0, 0, 595, 842}, {0, 0, 595, 842}}, // exact fit
        {{0, 0}, {0, 0, 100, 100}, {}}, // nothing to fit
    };
    for (const Case &c : cases)
        EXPECT_EQ(documents::fitInside(c.content, c.box), c.expected);
}
