/*
 * Checks the exam papers at the level of prepared pages: which texts, boxes and documents end up
 * on which sheet, and what reaches the printer. One group builds header sheets for a class; the
 * other runs a hall's placements through hallPapers(), which pairs each student with question
 * pages, and preparePapers(), which lays them out. The converter points at a program path that is
 * not there, so documents are compared by path and small dummy files can stand for them. Both
 * fixtures seat their students in a mixed order on purpose, so that the sorting is visible.
 */
#include "Placements.h"
#include "SheetLayoutFaults.h"
#include "TempStore.h"
#include "distribution/DistributionRows.h"
#include "documents/Library.h"
#include "exampapers/HallPapers.h"
#include "exampapers/HeaderSheets.h"
#include "exampapers/PaperJob.h"
#include "report/Printers.h"
#include "report/Report.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel;
using report::Primitive;

namespace {

const QString templates = QString::fromUtf8(KORVEL_TEMPLATES_DIR);

QImage logoPicture()
{
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    return logo;
}

// All texts are filled in whatever the two flags say, so an empty title on the page comes from the
// flag and not from a missing value.
exampapers::PaperHeader headerOf(bool setTitles, bool showDate)
{
    exampapers::PaperHeader header;
    header.setTitles = setTitles;
    header.showDate = showDate;
    header.yearLine = u"2026 - 2027 EĞİTİM ÖĞRETİM YILI"_s;
    header.schoolName = u"ATATÜRK LİSESİ"_s;
    header.lessonLine = exampapers::lessonLine(u"MATEMATİK"_s, u"I. DÖNEM"_s);
    header.examLine = exampapers::examLine(u"I.  YAZILI"_s);
    header.date = u"21.12.2026"_s;
    header.logo = logoPicture();
    return header;
}

// "<yok>" marks an object that is not on the page, which keeps it apart from one that is there
// with an empty text.
QString textOf(const report::PreparedPage &page, const QString &name)
{
    const auto found = page.named(name);
    return found.isEmpty() ? u"<yok>"_s : found.first()->text;
}

// As textOf(), but for the path of the document shown in a view; an empty view gives an empty
// string.
QString documentOf(const report::PreparedPage &page, const QString &name)
{
    const auto found = page.named(name);
    return found.isEmpty() ? u"<yok>"_s : found.first()->document;
}

// A library that converts nothing: these tests read the prepared views, not their ink.
std::shared_ptr<documents::Library> libraryWithoutOffice(const QString &folder)
{
    return std::make_shared<documents::Library>(
        documents::Converter(QDir(folder).filePath(u"onbellek"_s), u"/yok/soffice"_s));
}

// The content is no real document, which is enough where just the name and the existence of the
// file matter. Missing parent folders are created first.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("soru");
}

class HeaderSheets : public ::testing::Test
{
protected:
    // Student 303 goes in before 101 and 202, and in another hall, so the expected order must come
    // from sorting by number. The 9/B student must not turn up on any sheet of 9/A.
    HeaderSheets()
    {
        tablo.seat(u"Salon 2"_s, u"9/A"_s, 303, u"CAN EREN"_s, 7);
        tablo.seat(u"Salon 1"_s, u"9/A"_s, 101, u"ALİ O'NEIL"_s, 3);
        tablo.seat(u"Salon 1"_s, u"9/A"_s, 202, u"AYŞEGÜL KARAMANOĞLU"_s, 4);
        tablo.seat(u"Salon 1"_s, u"9/B"_s, 150, u"BAŞKA SINIF"_s, 5);
    }

    // The result is a reference into the fixture's one report, so the next call replaces what it
    // shows. Copy a page that has to outlive that.
    const report::PreparedReport &prepare(
        const exampapers::PaperHeader &header, const QString &file = u"yazili_kagidi.fr3"_s)
    {
        exampapers::buildHeaderSheets(
            sheets, templates, file, distribution::classRows(db.store(), tablo.distribution, u"9/A"_s), header);
        sheets.prepare();
        return sheets.prepared();
    }

    korvel::testing::TempStore db;
    korvel::testing::Placements tablo{db.store()};
    QTemporaryDir dir;
    report::Report sheets{libraryWithoutOffice(dir.path())};
};

} // namespace

TEST_F(HeaderSheets, OneSheetPerStudentOfTheClassBySchoolNumber)
{
    for (const QString &file :
        {u"yazili_kagidi.fr3"_s, u"yazili_kagidi_yatay.fr3"_s, u"yazili_kagidi_yatay_sag.fr3"_s}) {
        const report::PreparedReport &out = prepare(headerOf(true, true), file);
        ASSERT_EQ(out.pageCount(), 3) << file.toStdString();
        EXPECT_EQ(textOf(out.pages[0], u"ogr_adi"_s), u" ALİ O'NEIL"_s);
        EXPECT_EQ(textOf(out.pages[1], u"ogr_adi"_s), u" AYŞEGÜL KARAMANOĞLU"_s);
        EXPECT_EQ(textOf(out.pages[2], u"ogr_adi"_s), u" CAN EREN"_s);
        EXPECT_EQ(textOf(out.pages[2], u"sinif_no"_s), u"9/A / 303"_s);
        EXPECT_EQ(textOf(out.pages[2], u"salon"_s), u" Salon : Salon 2"_s);
        EXPECT_EQ(textOf(out.pages[2], u"yer_no"_s), u"Yer No : 7"_s);
        for (const report::PreparedPage &page : out.pages)
            EXPECT_FALSE(page.named(u"Picture1"_s).first()->picture.isNull());
    }
}

TEST_F(HeaderSheets, TitlesOnlyWhenAskedAndTheDateRule)
{
    struct Case
    {
        bool setTitles;
        bool showDate;
    };
    for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(::testing::Message() << "baslik_cek " << c.setTitles << ", s_tarih " << c.showDate);
        // A copy, because `sheets` is prepared again for the next case.
        const report::PreparedPage page = prepare(headerOf(c.setTitles, c.showDate)).pages.first();
        EXPECT_EQ(textOf(page, u"baslik"_s), c.setTitles ? u"2026 - 2027 EĞİTİM ÖĞRETİM YILI"_s : QString());
        EXPECT_EQ(textOf(page, u"okul_adi"_s), c.setTitles ? u"ATATÜRK LİSESİ"_s : QString());
        EXPECT_EQ(textOf(page, u"baslik2"_s), c.setTitles ? u"MATEMATİK DERSİ I. DÖNEM"_s : QString());
        EXPECT_EQ(textOf(page, u"baslik3"_s), c.setTitles ? u"I.  YAZILI SORULARI "_s : QString());
        // The variable follows setTitles alone; showDate has no effect on it.
        EXPECT_EQ(sheets.variable(u"tarih"_s), c.setTitles ? u"21.12.2026"_s : QString());
        // showDate decides whether the date object exists, setTitles whether it has text. With
        // showDate on and setTitles off it is present but empty.
        if (c.showDate) {
            EXPECT_EQ(textOf(page, u"tarih"_s), c.setTitles ? u"21.12.2026"_s : QString());
            EXPECT_DOUBLE_EQ(page.named(u"sonuc"_s).first()->box.height(), 64.3);
        } else {
            EXPECT_TRUE(page.named(u"tarih"_s).isEmpty());
            // Without the date the result box is 20 high instead of 64.3.
            EXPECT_DOUBLE_EQ(page.named(u"sonuc"_s).first()->box.height(), 20);
        }
    }
}

TEST_F(HeaderSheets, NoLogoLeavesThePictureEmpty)
{
    exampapers::PaperHeader header = headerOf(true, false);
    header.logo = QImage();
    EXPECT_TRUE(prepare(header).pages.first().named(u"Picture1"_s).first()->picture.isNull());
}

// A school of 73 letters, a student of 45 and a hall of 40: every text whole
// at 6 points or more and clear of every other box, portrait and landscape,
// on every sheet of the run, each laid out as the first.
TEST_F(HeaderSheets, TheLongestNamesOfTheRunStayWholeAndApart)
{
    const QString school = u"ŞEHİT PİYADE ÖĞRETMEN AHMET KARAAĞAÇOĞLU MESLEKİ VE TEKNİK ANADOLU LİSESİ"_s;
    const QString student = u"ABDULKADİR MUHAMMED ALPEREN KARAAĞAÇOĞLU KAYA"_s;
    const QString hall = u"Konferans Salonu (Zemin Kat Doğu Kanadı)"_s;
    ASSERT_EQ(school.size(), 73);
    ASSERT_EQ(student.size(), 45);
    ASSERT_EQ(hall.size(), 40);
    // Number 404 is the highest of the class, so this student is on the fourth sheet, pages[3].
    tablo.seat(hall, u"9/A"_s, 404, student, 12);
    exampapers::PaperHeader header = headerOf(true, true);
    header.schoolName = school;
    header.lessonLine = exampapers::lessonLine(u"ÇAĞDAŞ TÜRK VE DÜNYA TARİHİ İNKILAP"_s, u"II. DÖNEM"_s);
    for (const QString &file : {u"yazili_kagidi.fr3"_s, u"yazili_kagidi_yatay.fr3"_s, u"yazili_kagidi_yatay_sag.fr3"_s,
             u"yazili_kagidi_tek_yuz.fr3"_s, u"yazili_kagidi_a3.fr3"_s}) {
        SCOPED_TRACE(file.toStdString());
        const report::PreparedReport &out = prepare(header, file);
        ASSERT_EQ(out.pageCount(), 4);
        for (const report::PreparedPage &page : out.pages) {
            EXPECT_EQ(korvel::testing::sheetLayoutFaults(page).join(u'\n').toStdString(), "");
            // The first sheet has a short hall name, yet its box must equal that of the longest
            // one, since the layout is shared by the run.
            EXPECT_EQ(page.named(u"salon"_s).first()->box, out.pages[0].named(u"salon"_s).first()->box);
        }
        const report::PreparedPage &longest = out.pages[3];
        // A long text may be broken into several lines. Joining them and collapsing the spaces,
        // the leading one included, gives the whole name wherever the breaks fall.
        EXPECT_EQ(longest.named(u"ogr_adi"_s).first()->lines.join(u' ').simplified(), student);
        EXPECT_EQ(longest.named(u"okul_adi"_s).first()->lines.join(u' '), school);
        EXPECT_EQ(longest.named(u"salon"_s).first()->lines.join(u' ').simplified(), u"Salon : "_s + hall);
    }
}

TEST_F(HeaderSheets, MissingTemplateNamesTheFile)
{
    try {
        // The folder exists but holds no template. The error must name the file, so that the user
        // can tell which one is absent.
        exampapers::buildHeaderSheets(sheets, dir.path(), u"yazili_kagidi.fr3"_s, {}, headerOf(true, false));
        FAIL() << "a missing template must stop the print";
    } catch (const std::runtime_error &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"yazili_kagidi.fr3"_s)) << e.what();
    }
}

namespace {

class HallPapers : public ::testing::Test
{
protected:
    // By seat, "Salon 1" reads 410, 520, 411, 9001, which is not the order of insertion. Two of
    // its rows carry the name "BOŞ BOŞ", one of them in the class 10/YOK, and student 412 sits in
    // another hall.
    HallPapers()
    {
        tablo.seat(u"Salon 1"_s, u"10/B"_s, 520, u"ZEYNEP ONUNCU"_s, 2);
        tablo.seat(u"Salon 1"_s, u"9/A"_s, 410, u"AHMET DOKUZ"_s, 1);
        tablo.seat(u"Salon 1"_s, u"9/A"_s, 411, u"BOŞ BOŞ"_s, 3);
        tablo.seat(u"Salon 1"_s, u"10/YOK"_s, 9001, u"BOŞ BOŞ"_s, 4);
        tablo.seat(u"Salon 2"_s, u"9/A"_s, 412, u"BAŞKA SALON"_s, 1);

        choices.distribution = tablo.distribution;
        choices.exam = {u"I. DÖNEM"_s, u"I.  YAZILI"_s, u"1"_s};
        // Lessons go by level: the first is printed for 9/A, the second for 10/B and 10/YOK.
        choices.lessons = {u"MATEMATİK"_s, u"FİZİK"_s, u"KİMYA"_s, u"TARİH"_s};
        choices.header = headerOf(true, false);
        folder = tree.examFolder(choices.exam);
    }

    // `notices` keeps what hallPapers() reported about filed pages. The returned sheets have a
    // separate list, filled while the documents are prepared.
    exampapers::PaperSheets prepareHall()
    {
        const exampapers::PaperBatch batch = exampapers::hallPapers(db.store(), tree, choices, u"Salon 1"_s);
        notices = batch.notices;
        return exampapers::preparePapers(work, templates, batch.papers);
    }

    korvel::testing::TempStore db;
    korvel::testing::Placements tablo{db.store()};
    QTemporaryDir dir;
    exampapers::QuestionTree tree{dir.path()};
    exampapers::HallPrintChoices choices;
    QString folder;
    QStringList notices;
    report::Report work{libraryWithoutOffice(dir.path())};
};

} // namespace

TEST_F(HallPapers, PapersInSeatOrderEachWithItsOwnLessonAndQuestionPages)
{
    // A name is the class without its slash, then the page number. "10B_3.docx" has another ending
    // and so does not count as page 3 of 10/B, which keeps that paper at one sheet.
    for (const QString &name :
        {u"9A_1.doc"_s, u"9A_2.doc"_s, u"9A_3.doc"_s, u"10B_1.doc"_s, u"10B_2.doc"_s, u"10B_3.docx"_s})
        touch(QDir(folder).filePath(name));
    touch(tree.blankDocument());

    const exampapers::PaperSheets out = prepareHall();
    // 9/A has page 3: two sheets (four pages); 10/B has no "_3.doc"; 10/YOK has nothing.
    const QList<report::PreparedPage> &pages = out.prepared.pages;
    // The terms are the pages of the four papers in seat order, so the papers start at pages 0, 4,
    // 6 and 10.
    ASSERT_EQ(pages.size(), 4 + 2 + 4 + 2);
    const QString blank = tree.blankDocument();
    const auto at = [&](const QString &name) { return QDir(folder).filePath(name); };

    EXPECT_EQ(textOf(pages[0], u"ogr_adi"_s), u" AHMET DOKUZ"_s);
    EXPECT_EQ(textOf(pages[0], u"baslik2"_s), u"MATEMATİK DERSİ I. DÖNEM"_s);
    EXPECT_EQ(documentOf(pages[0], u"nesne"_s), at(u"9A_1.doc"_s));
    EXPECT_EQ(documentOf(pages[1], u"nesne2"_s), at(u"9A_2.doc"_s));
    EXPECT_EQ(documentOf(pages[2], u"nesne"_s), at(u"9A_3.doc"_s));
    // There is no fourth page for 9/A, so the back of the second sheet shows the blank document.
    EXPECT_EQ(documentOf(pages[3], u"nesne2"_s), blank);

    EXPECT_EQ(textOf(pages[4], u"ogr_adi"_s), u" ZEYNEP ONUNCU"_s);
    EXPECT_EQ(textOf(pages[4], u"baslik2"_s), u"FİZİK DERSİ I. DÖNEM"_s);
    EXPECT_EQ(documentOf(pages[4], u"nesne"_s), at(u"10B_1.doc"_s));
    EXPECT_EQ(documentOf(pages[5], u"nesne2"_s), at(u"10B_2.doc"_s));

    // A "BOŞ BOŞ" row gets a full paper like any other, here with the pages of 9/A.
    EXPECT_EQ(textOf(pages[6], u"ogr_adi"_s), u" BOŞ BOŞ"_s);
    EXPECT_EQ(textOf(pages[6], u"sinif_no"_s), u"9/A / 411"_s);
    EXPECT_EQ(documentOf(pages[8], u"nesne"_s), at(u"9A_3.doc"_s));

    EXPECT_EQ(textOf(pages[10], u"sinif_no"_s), u"10/YOK / 9001"_s);
    // The lesson comes from the level, 10, even though this class has no question pages at all.
    EXPECT_EQ(textOf(pages[10], u"baslik2"_s), u"FİZİK DERSİ I. DÖNEM"_s);
    EXPECT_EQ(documentOf(pages[10], u"nesne"_s), blank);
    EXPECT_EQ(documentOf(pages[11], u"nesne2"_s), blank);
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(HallPapers, MissingBlankDocumentLeavesTheViewsEmptyAndIsNamedOnce)
{
    // Page 3 alone is enough to give 9/A its second sheet; pages 1, 2 and 4 are then without a
    // document.
    touch(QDir(folder).filePath(u"9A_3.doc"_s));
    const exampapers::PaperSheets out = prepareHall();
    ASSERT_EQ(out.prepared.pageCount(), 4 + 2 + 4 + 2);
    // An empty string and not "<yok>": the view is still on the page, with nothing in it.
    EXPECT_EQ(documentOf(out.prepared.pages[0], u"nesne"_s), QString());
    EXPECT_EQ(documentOf(out.prepared.pages[3], u"nesne2"_s), QString());
    // Several views on several papers are empty, but the hall gets a single notice.
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.first().contains(u"bos.docx"_s)) << notices.first().toStdString();
}

TEST_F(HallPapers, DocumentsAreConvertedOnceForTheWholeHall)
{
    touch(QDir(folder).filePath(u"9A_1.doc"_s));
    touch(tree.blankDocument());
    const exampapers::PaperBatch batch = exampapers::hallPapers(db.store(), tree, choices, u"Salon 1"_s);
    // Each path is listed once, in the order of first use, although the four papers share both.
    EXPECT_EQ(exampapers::documentsOf(batch.papers),
        (QStringList{QDir(folder).filePath(u"9A_1.doc"_s), tree.blankDocument()}));
    // Without LibreOffice each document is named once, not once per paper.
    const exampapers::PaperSheets out = exampapers::preparePapers(work, templates, batch.papers);
    EXPECT_EQ(out.notices.size(), 2);
}

TEST_F(HallPapers, OneJobForTheHallTwoSidedOnTheLongEdge)
{
    touch(tree.blankDocument());
    const exampapers::PaperSheets out = prepareHall();
    report::RecordingPrinters printers({{u"Ofis"_s, true}});
    exampapers::printPapers(out.prepared, printers, {}, u"Salon 1"_s);
    ASSERT_EQ(printers.jobs().size(), 1);
    EXPECT_EQ(printers.jobs()[0].printer, u"Ofis"_s);
    // With no question pages filed, each of the four papers is one sheet of two pages.
    EXPECT_EQ(printers.jobs()[0].pageCount, 8);
    EXPECT_EQ(printers.jobs()[0].sides, report::Sides::TwoSidedLongEdge);
    EXPECT_TRUE(printers.jobs()[0].pageTexts[0].contains(u"AHMET DOKUZ"_s));
    // Page 2 is the front of the second paper, so the papers follow one another in seat order
    // within the job.
    EXPECT_TRUE(printers.jobs()[0].pageTexts[2].contains(u"ZEYNEP ONUNCU"_s));
}

// A long hall name in one hall of a run: every hall's papers get the header
// block laid out for it, so the run's papers all look alike.
TEST_F(HallPapers, EveryHallOfARunHasTheHeaderBlockOfItsLongestTexts)
{
    tablo.seat(u"Konferans Salonu (Zemin Kat Doğu Kanadı)"_s, u"9/A"_s, 413, u"UZAK SALON"_s, 1);
    QList<exampapers::ExamPaper> run;
    QList<exampapers::PaperBatch> halls;
    // The papers of all halls are gathered before any is laid out, because the shared layout must
    // know the longest text of the run.
    for (const QString &hall : {u"Salon 1"_s, u"Konferans Salonu (Zemin Kat Doğu Kanadı)"_s}) {
        halls.append(exampapers::hallPapers(db.store(), tree, choices, hall));
        run.append(halls.last().papers);
    }
    const exampapers::HeaderLayout layout = exampapers::runLayout(run);
    // Gives the hall name's box on the first paper of a batch. With a null layout the header block
    // is fitted to that batch alone.
    const auto salonBox = [&](const exampapers::PaperBatch &batch, const exampapers::HeaderLayout *headers) {
        return exampapers::preparePapers(work, templates, batch.papers, headers)
            .prepared.pages.first()
            .named(u"salon"_s)
            .first()
            ->box;
    };
    const QRectF own = salonBox(halls[0], nullptr);
    const QRectF ofTheRun = salonBox(halls[0], &layout);
    EXPECT_GT(ofTheRun.height(), own.height()) << "the hall's own short name would keep one line";
    // Both halls end up with the same box, although their names differ greatly in length.
    EXPECT_EQ(ofTheRun, salonBox(halls[1], &layout));
}

TEST(PaperJob, PaperWithAnOddNumberOfPagesGetsABlankBackSoTheNextStartsOnAFreshSheet)
{
    QTemporaryDir dir;
    report::Report work(libraryWithoutOffice(dir.path()));
    // Only a first sheet is set, and its template has a single page, so the paper has an odd page
    // count.
    exampapers::ExamPaper paper;
    paper.student = store::Rows({u"ogr_adi"_s, u"sinif"_s, u"ogr_no"_s, u"salon"_s, u"yer_no"_s},
        {{u"TEK YÜZ"_s, u"9/A"_s, 7, u"Salon 1"_s, 1}});
    paper.header = headerOf(true, false);
    paper.firstSheet = {exampapers::oneSidedTemplate, {{u"nesne"_s, QString()}}};
    const exampapers::PaperSheets out = exampapers::preparePapers(work, templates, {paper, paper});
    // Two papers of one page plus a blank back each: fronts at 0 and 2, backs at 1 and 3.
    ASSERT_EQ(out.prepared.pageCount(), 4);
    EXPECT_EQ(textOf(out.prepared.pages[2], u"ogr_adi"_s), u" TEK YÜZ"_s);
    EXPECT_TRUE(out.prepared.pages[1].primitives.isEmpty());
}
