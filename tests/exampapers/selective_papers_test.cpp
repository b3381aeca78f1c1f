/*
 * Tests how the seats of a hall become papers: which printer line a hall goes to, which lesson
 * row, orientation and template a class gets, and which question document fills each view.
 * Choices, lesson rows and the files in a temporary tree go into selectivePapers, which gives a
 * batch with one paper per seat; buildPaperPdf takes similar choices but fills a report. Number
 * lists read from spreadsheet files are tested on their own.
 */
#include "Placements.h"
#include "SheetLayoutFaults.h"
#include "TempStore.h"
#include "exampapers/LessonRows.h"
#include "exampapers/NumberList.h"
#include "exampapers/PaperPdfExport.h"
#include "exampapers/PrinterRotation.h"
#include "exampapers/SelectivePapers.h"
#include "report/Report.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel;

namespace {

// The content is of no account, only that the file exists. A failed ASSERT leaves this helper but
// not the test that called it.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("soru");
}

// Puts a sheet into one line, such as "yazili_kagidi.fr3: nesne=9A_1.doc, nesne2=bos.docx", in the
// order of its views. Folders are dropped, so tests that care about the folder look at the full
// path instead.
QString viewsOf(const exampapers::PaperSheet &sheet)
{
    QStringList out;
    for (const auto &[view, document] : sheet.views)
        out.append(view + u'=' + QFileInfo(document).fileName());
    return sheet.templateFile + u": "_s + out.join(u", "_s);
}

const std::array<QString, 4> dikey{u"Dikey"_s, u"Dikey"_s, u"Dikey"_s, u"Dikey"_s};

} // namespace

TEST(PrinterRotation, HallByHallOverTheTickedLinesFromTheTopAgain)
{
    struct Case
    {
        QList<bool> ticked;
        QList<int> lines; // of halls A, B, C, D
    };
    // Each result is an index into the ticked list, not a count of ticked lines: with the first
    // and third ticked, halls get 0, 2, 0, 2. An empty list and one without ticks both give -1.
    const QList<Case> cases{
        {{true, true, true}, {0, 1, 2, 0}},
        {{false, false, true}, {2, 2, 2, 2}},
        {{true, false, true}, {0, 2, 0, 2}},
        {{false, false, false}, {-1, -1, -1, -1}},
        {{}, {-1, -1, -1, -1}},
    };
    for (const Case &c : cases) {
        // The rotation remembers its place between calls, so each case needs its own.
        exampapers::PrinterRotation rotation(c.ticked);
        QList<int> lines;
        for (int hall = 0; hall < 4; ++hall)
            lines.append(rotation.next());
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(LessonRows, AClassAlreadyListedIsRefusedOnceAndTheOthersAreAdded)
{
    exampapers::LessonRows rows;
    EXPECT_TRUE(rows.add({u"9/A"_s}, u"FİZİK"_s, u"A4"_s, u"I.  YAZILI"_s, u"40 dk"_s).isEmpty());
    // One call can be half refused: add returns the classes it left out and still adds the rest.
    // The row that was there first keeps its lesson, FİZİK.
    EXPECT_EQ(rows.add({u"9/A"_s, u"9/B"_s}, u"KİMYA"_s, u"A3"_s, u"II. YAZILI"_s, u"80 dk"_s), QStringList{u"9/A"_s});
    ASSERT_EQ(rows.rows().size(), 2);
    EXPECT_EQ(rows.rowOf(u"9/A"_s)->lesson, u"FİZİK"_s);
    EXPECT_EQ(rows.rowOf(u"9/B"_s)->paper, u"A3"_s);
    EXPECT_EQ(exampapers::alreadyListedMessage(u"9/A"_s), u"9/A sınıfı kayıtlı olduğu için eklenmedi."_s);
    rows.remove(0);
    EXPECT_EQ(rows.rows().first().className, u"9/B"_s);
    EXPECT_EQ(exampapers::selectiveLessonItems().size(), 26);
    EXPECT_EQ(exampapers::selectiveLessonItems().last(), u"DİKSİYON VE HİTABET"_s);
}

TEST(SelectivePapers, OrientationByTheLevelBeforeTheSlash)
{
    // Slots 0 to 3 belong to levels 9 to 12. Slots 0 and 2 are Yatay, so a Dikey for "9A" and "9"
    // shows that a class without a slash does not reach slot 0 and falls back to Dikey, as does a
    // class whose level is no number.
    const std::array<QString, 4> orientations{u"Yatay"_s, u"Dikey"_s, u"Yatay"_s, u"Dikey"_s};
    EXPECT_EQ(exampapers::orientationOfClass(u"9/A"_s, orientations), u"Yatay"_s);
    EXPECT_EQ(exampapers::orientationOfClass(u"11/YOK"_s, orientations), u"Yatay"_s);
    EXPECT_EQ(exampapers::orientationOfClass(u"10/B"_s, orientations), u"Dikey"_s);
    EXPECT_EQ(exampapers::orientationOfClass(u"9A"_s, orientations), u"Dikey"_s);
    EXPECT_EQ(exampapers::orientationOfClass(u"9"_s, orientations), u"Dikey"_s);
    EXPECT_EQ(exampapers::orientationOfClass(u"Hazırlık/A"_s, orientations), u"Dikey"_s);
}

TEST(SelectivePapers, HeaderFromTheLessonRowWithoutTheTrailingBlank)
{
    exampapers::PaperHeader common;
    common.yearLine = u"2026 - 2027 EĞİTİM ÖĞRETİM YILI"_s;
    const exampapers::LessonRow row{u"9/A"_s, u"FİZİK"_s, u"A4"_s, u"III. YAZILI"_s, u"80 dk"_s};
    const exampapers::PaperHeader header = exampapers::headerOfClass(common, u"II. DÖNEM"_s, &row);
    EXPECT_EQ(header.lessonLine, u"FİZİK DERSİ II. DÖNEM"_s);
    EXPECT_EQ(header.examLine, u"III. YAZILI SORULARI"_s);
    EXPECT_EQ(header.duration, u"80 dk"_s);
    EXPECT_EQ(header.yearLine, common.yearLine);

    // Without a lesson row the duration is present but empty, which is not the same as unset; its
    // presence has to be asserted before it is dereferenced.
    const exampapers::PaperHeader none = exampapers::headerOfClass(common, u"II. DÖNEM"_s, nullptr);
    EXPECT_TRUE(none.lessonLine.isEmpty());
    EXPECT_TRUE(none.examLine.isEmpty());
    ASSERT_TRUE(none.duration.has_value());
    EXPECT_TRUE(none.duration->isEmpty());
}

TEST(SelectivePapers, SheetsByOrientationPaperAndThePagesThatExist)
{
    QTemporaryDir dir;
    exampapers::QuestionTree tree(dir.path());
    touch(tree.blankDocument());
    // These four paths need not exist: paperDesign takes an empty string as a missing page and
    // goes by the names it is given. Only the blank document is created.
    const QString p1 = u"/s/9A_1.doc"_s, p2 = u"/s/9A_2.doc"_s, p3 = u"/s/9A_3.doc"_s, p4 = u"/s/9A_4.docx"_s;
    struct Case
    {
        std::array<QString, 4> pages;
        QString orientation;
        QString paper;
        QString first;
        QString second;
    };
    const QString none;
    // Dikey on A3 puts the four pages into one sheet in the view order nesne, nesne3, nesne4,
    // nesne2, filling gaps with the blank document. Dikey on A4 puts two pages on a sheet: page 3
    // brings in the second sheet, where the missing page 4 is blank, while page 1 alone takes a
    // template with one view and no filler. Page 2 alone still needs both views, with page 1
    // blank. Yatay gives the same template on A4 and A3.
    const QList<Case> cases{
        {{{p1, p2, p3, p4}}, u"Dikey"_s, u"A3"_s,
            u"yazili_kagidi_a3.fr3: nesne=9A_1.doc, nesne3=9A_2.doc, nesne4=9A_3.doc, nesne2=9A_4.docx"_s, QString()},
        {{{p1, p2, none, none}}, u"Dikey"_s, u"A3"_s,
            u"yazili_kagidi_a3.fr3: nesne=9A_1.doc, nesne3=9A_2.doc, nesne4=bos.docx, nesne2=bos.docx"_s, QString()},
        {{{p1, p2, p3, none}}, u"Dikey"_s, u"A4"_s, u"yazili_kagidi.fr3: nesne=9A_1.doc, nesne2=9A_2.doc"_s,
            u"yazili_kagidi_2.fr3: nesne=9A_3.doc, nesne2=bos.docx"_s},
        {{{p1, none, none, none}}, u"Dikey"_s, u"A4"_s, u"yazili_kagidi_tek_yuz.fr3: nesne=9A_1.doc"_s, QString()},
        {{{none, p2, none, none}}, u"Dikey"_s, QString(), u"yazili_kagidi.fr3: nesne=bos.docx, nesne2=9A_2.doc"_s,
            QString()},
        {{{p1, p2, p3, none}}, u"Yatay"_s, u"A4"_s,
            u"yazili_kagidi_yatay.fr3: nesne=9A_1.doc, nesne1=9A_2.doc, nesne2=9A_3.doc, nesne3=bos.docx"_s, QString()},
        {{{p1, p2, p3, p4}}, u"Yatay"_s, u"A3"_s,
            u"yazili_kagidi_yatay.fr3: nesne=9A_1.doc, nesne1=9A_2.doc, nesne2=9A_3.doc, nesne3=9A_4.docx"_s,
            QString()},
    };
    for (const Case &c : cases) {
        exampapers::PageFiller filler(tree);
        const exampapers::ExamPaper paper = exampapers::paperDesign(c.pages, c.orientation, u"Sol"_s, c.paper, filler);
        EXPECT_EQ(viewsOf(paper.firstSheet), c.first);
        EXPECT_EQ(paper.secondSheet ? viewsOf(*paper.secondSheet) : QString(), c.second) << c.first.toStdString();
    }
}

class SelectiveHall : public ::testing::Test
{
protected:
    SelectiveHall()
    {
        tablo.seat(u"Salon 1"_s, u"9/A"_s, 103, u"ÜÇÜNCÜ SIRA"_s, 3);
        tablo.seat(u"Salon 1"_s, u"9/A"_s, 104, u"DÖRDÜNCÜ SIRA"_s, 4);
        tablo.seat(u"Salon 1"_s, u"9/B"_s, 105, u"BEŞİNCİ SIRA"_s, 5);
        choices.distribution = tablo.distribution;
        choices.exam = {u"I. DÖNEM"_s, u"I.  YAZILI"_s, u"1"_s};
        choices.orientations = dikey;
        choices.headerSide = u"Sol"_s;
        // The choices hold a pointer, so rows a test adds to lessons later are still seen.
        choices.lessons = &lessons;
        folder = tree.examFolder(choices.exam);
        touch(tree.blankDocument());
    }

    QString firstViews(const exampapers::PaperBatch &batch, int paper) const
    {
        return viewsOf(batch.papers[paper].firstSheet);
    }

    korvel::testing::TempStore db;
    korvel::testing::Placements tablo{db.store()};
    exampapers::QuestionTree tree{db.folder()};
    exampapers::LessonRows lessons;
    exampapers::SelectiveChoices choices;
    QString folder;
    // The numbers repeat those seated in the constructor, so each paper finds its student. The
    // empty last field is the exam number; such a seat reads the folder of choices.exam.
    const QList<exampapers::SeatToPrint> seats{
        {u"103"_s, u"9/A"_s, 3, {}}, {u"104"_s, u"9/A"_s, 4, {}}, {u"105"_s, u"9/B"_s, 5, {}}};
};

TEST_F(SelectiveHall, GruplaGivesOddSeatsTheGroupBPagesFallingBackToTheFilingWindowsName)
{
    // 9/A has its group-B pages split over both naming patterns, and 9/B has page 1 in both, so
    // one run shows the fallback and the precedence.
    for (const QString &name :
        {u"9A_1.doc"_s, u"9A_2.docx"_s, u"9A_B1.docx"_s, u"9A_2B.doc"_s, u"9B_1.doc"_s, u"9B_1B.doc"_s, u"9B_B1.doc"_s})
        touch(QDir(folder).filePath(name));
    choices.groupB = true;
    const exampapers::PaperBatch batch = exampapers::selectivePapers(db.store(), tree, choices, u"Salon 1"_s, seats);
    ASSERT_EQ(batch.papers.size(), 3);
    // Seat 3: "_B1.doc" is missing, so "_B1.docx"; "_B2.doc(x)" are missing, so the filed "_2B.doc".
    EXPECT_EQ(firstViews(batch, 0), u"yazili_kagidi.fr3: nesne=9A_B1.docx, nesne2=9A_2B.doc"_s);
    EXPECT_EQ(firstViews(batch, 1), u"yazili_kagidi.fr3: nesne=9A_1.doc, nesne2=9A_2.docx"_s);
    // The group pattern's own name comes before the filing window's.
    EXPECT_EQ(firstViews(batch, 2), u"yazili_kagidi_tek_yuz.fr3: nesne=9B_B1.doc"_s);
    EXPECT_EQ(batch.papers[0].student.textAt(0, u"ogr_adi"_s), u"ÜÇÜNCÜ SIRA"_s);
    EXPECT_TRUE(batch.notices.isEmpty());

    choices.groupB = false;
    const exampapers::PaperBatch plain = exampapers::selectivePapers(db.store(), tree, choices, u"Salon 1"_s, seats);
    EXPECT_EQ(firstViews(plain, 0), u"yazili_kagidi.fr3: nesne=9A_1.doc, nesne2=9A_2.docx"_s);
}

TEST_F(SelectiveHall, EachSeatReadsTheFolderOfItsOwnExamNumberAndItsClassesLessonRow)
{
    touch(QDir(folder).filePath(u"9A_1.doc"_s));
    // 9A_1.docx lies in the folder of exam 2 and 9A_1.doc in that of exam 1, so the path shows
    // which folder a seat read.
    touch(QDir(tree.examFolder({u"I. DÖNEM"_s, u"I.  YAZILI"_s, u"2"_s})).filePath(u"9A_1.docx"_s));
    lessons.add({u"9/A"_s}, u"FİZİK"_s, u"A4"_s, u"II. YAZILI"_s, u"30 dk"_s);
    QList<exampapers::SeatToPrint> grouped = seats;
    grouped[0].examNumber = u"1"_s;
    grouped[1].examNumber = u"2"_s;
    const exampapers::PaperBatch batch = exampapers::selectivePapers(db.store(), tree, choices, u"Salon 1"_s, grouped);
    EXPECT_TRUE(batch.papers[0].firstSheet.views.first().second.endsWith(u"/1/9A_1.doc"_s));
    EXPECT_TRUE(batch.papers[1].firstSheet.views.first().second.endsWith(u"/2/9A_1.docx"_s));
    EXPECT_EQ(batch.papers[0].header.lessonLine, u"FİZİK DERSİ I. DÖNEM"_s);
    EXPECT_EQ(batch.papers[0].header.duration, u"30 dk"_s);
    EXPECT_TRUE(batch.papers[2].header.lessonLine.isEmpty());
}

TEST(NumberList, Column1OfTheFirst180RowsTrimmedWithoutEmptyOnes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"numaralar.csv"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int row = 1; row <= 200; ++row) {
        // Row 2 is left empty to show that the limit counts rows, not numbers: 180 rows less one
        // give 179 numbers ending in 180. Counting numbers, the list would end in 181.
        const QByteArray number = row == 2 ? QByteArray() : QByteArray::number(row) + "  ";
        file.write(" " + number + ";yan sütun\n");
    }
    file.close();
    const QStringList numbers = exampapers::numbersFromSheet(path);
    ASSERT_EQ(numbers.size(), 179);
    EXPECT_EQ(numbers.first(), u"1"_s);
    EXPECT_EQ(numbers[1], u"3"_s);
    EXPECT_EQ(numbers.last(), u"180"_s);
}

TEST(NumberList, AFileTheReadersCannotReadRaisesTheirMessage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"resim.xls"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is given because the bytes contain zeros, at the first of which a plain string
    // would end.
    file.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    file.close();
    // FAIL runs only if nothing was thrown. The message has to name the file, and an exception of
    // another type would pass this handler and fail the test.
    try {
        exampapers::numbersFromSheet(path);
        FAIL() << "read a picture as a spreadsheet";
    } catch (const std::runtime_error &error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(u"resim.xls"_s)) << error.what();
    }
}

class PaperPdf : public ::testing::Test
{
protected:
    PaperPdf()
    {
        choices.hall = u"Salon 1"_s;
        choices.date = u"21.12.2026"_s;
        choices.schoolName = u"ATATÜRK LİSESİ"_s;
        choices.yearLine = u"2026 - 2027 EĞİTİM ÖĞRETİM YILI"_s;
        choices.exam = {u"II. DÖNEM"_s, u"III. YAZILI"_s, u"1"_s};
        choices.lessons = &lessons;
        folder = tree.examFolder(choices.exam);
    }

    struct Built
    {
        int pages = 0;
        QStringList views; // per page: file name of its document view, or "-"
        QStringList texts; // texts of the first page
    };

    // Records each page as its document view's file name and top edge, like "9A_1.docx@85", or "-"
    // without one, looking only at the first band. Texts are taken from the first page alone, in
    // the order of the objects. progress is not cleared, so it adds up over several calls.
    Built build(const QList<exampapers::PdfStudent> &students)
    {
        exampapers::buildPaperPdf(report, tree, choices, students, [this](int row) { progress.append(row); });
        Built built;
        built.pages = int(report.pages().size());
        for (const report::Page &page : report.pages()) {
            QString view = u"-"_s;
            for (const report::ReportObject &object : page.bands().front().objects()) {
                if (object.kind == report::ObjectKind::DocumentView)
                    view = QFileInfo(object.document).fileName() + u'@' + QString::number(object.box.top());
                if (&page == &report.pages().front() && object.kind == report::ObjectKind::Text)
                    built.texts.append(object.text);
            }
            built.views.append(view);
        }
        return built;
    }

    QTemporaryDir dir;
    exampapers::QuestionTree tree{dir.path()};
    exampapers::LessonRows lessons;
    exampapers::PdfExportChoices choices;
    QString folder;
    report::Report report;
    QList<int> progress;
};

TEST_F(PaperPdf, DocxIsTriedForEachPageOnItsOwnAndPage2AloneIsNotUsed)
{
    touch(QDir(folder).filePath(u"9A_1.docx"_s));
    touch(QDir(folder).filePath(u"9A_2.doc"_s));
    touch(QDir(folder).filePath(u"10B_2.doc"_s));
    lessons.add({u"9/A"_s}, u"FİZİK"_s, u"A4"_s, u"III. YAZILI"_s, u"40 dk"_s);
    // 9/A takes .docx for page 1 and .doc for page 2. 10/B has only page 2, which is not used, and
    // 11/C has nothing, so each still gets one page without a view: 2 + 1 + 1 = 4 pages.
    const Built built = build({{0, u"ALİ VELİ"_s, u"9/A"_s, u"101"_s, u"1"_s},
        {2, u"AYŞE FATMA"_s, u"10/B"_s, u"202"_s, u"3"_s}, {3, u"CAN CAN"_s, u"11/C"_s, u"303"_s, u"4"_s}});
    EXPECT_EQ(built.views, QStringList({u"9A_1.docx@85"_s, u"9A_2.doc@0"_s, u"-"_s, u"-"_s}));
    // The callback gets the first field of each student, 0, 2 and 3, not its place in the list.
    EXPECT_EQ(progress, QList<int>({0, 2, 3}));
    EXPECT_EQ(built.texts,
        QStringList({u"ALİ VELİ"_s, u"Sınıfı: 9/A"_s, u"No: 101"_s, u"Salon: Salon 1"_s, u"Sınav Tarihi: 21.12.2026"_s,
            u"Yer No: 1"_s, u"Aldığı Puan"_s, QString(), u"ATATÜRK LİSESİ"_s, u"2026 - 2027 EĞİTİM ÖĞRETİM YILI"_s,
            u"FİZİK DERSİ II. DÖNEM"_s, u"II. DÖNEM III. YAZILI SORULARI"_s}));
    EXPECT_EQ(report.pages().front().setup().marginsMm, QMarginsF(5, 5, 5, 5));
}

TEST_F(PaperPdf, NoTickedStudentGivesAnEmptyReport)
{
    // A first run with a student fills the report, so the second shows that earlier pages are
    // cleared.
    build({{0, u"ESKİ"_s, u"9/A"_s, u"1"_s, u"1"_s}});
    EXPECT_EQ(build({}).pages, 0);
}

// A school of 73 letters, a student of 45 and a hall of 40 wrap onto a
// second line, whole and clear of every other box; every page of the run is
// laid out as the one of the longest name.
TEST_F(PaperPdf, LongNamesWrapWholeAndApart)
{
    choices.schoolName = u"ŞEHİT PİYADE ÖĞRETMEN AHMET KARAAĞAÇOĞLU MESLEKİ VE TEKNİK ANADOLU LİSESİ"_s;
    choices.hall = u"Konferans Salonu (Zemin Kat Doğu Kanadı)"_s;
    const QString student = u"ABDULKADİR MUHAMMED ALPEREN KARAAĞAÇOĞLU KAYA"_s;
    ASSERT_EQ(choices.schoolName.size(), 73);
    ASSERT_EQ(student.size(), 45);
    ASSERT_EQ(choices.hall.size(), 40);
    build({{0, u"ALİ VELİ"_s, u"9/A"_s, u"100"_s, u"1"_s}, {1, student, u"9/A"_s, u"101"_s, u"2"_s}});
    report.prepare();
    ASSERT_EQ(report.prepared().pages.size(), 2);
    const report::PreparedPage &sheet = report.prepared().pages[1];
    for (const QString &text : QStringList{choices.schoolName, student, u"Salon: "_s + choices.hall}) {
        const report::Primitive *printed = sheet.findText(text);
        ASSERT_NE(printed, nullptr) << text.toStdString();
        EXPECT_EQ(printed->lines.size(), 2) << text.toStdString();
        // Two lines joined by a blank give the full text back, so nothing was cut at the break.
        EXPECT_EQ(printed->lines.join(u' '), text);
        EXPECT_GE(printed->style.fontSize, 7) << text.toStdString();
    }
    for (const report::PreparedPage &page : report.prepared().pages)
        EXPECT_EQ(korvel::testing::sheetLayoutFaults(page).join(u'\n').toStdString(), "");
    // The hall's box has to lie in the same place on the short name's page as on the long one's,
    // although the short name comes first in the run.
    EXPECT_EQ(report.prepared().pages[0].findText(u"Salon: "_s + choices.hall)->box,
        sheet.findText(u"Salon: "_s + choices.hall)->box);
}
