/*
 * Checks the reading half of the E-Okul import without a window or a database: captions become
 * class names, class rows become EokulClass entries, and student rows become students. The steps
 * build on each other. readEokulClasses gives the counts, sortEokulClasses puts the classes in the
 * order of the student list's blocks, and readEokulStudents hands out one class per block by
 * position, since the student rows name no class. blockMismatchQuestion then compares the block
 * sizes with the counts. Tests that read rows write them to small text files first, so they go
 * through Workbook::open as well.
 */
#include "import_fixtures.h"
#include "registry/EokulCaption.h"
#include "registry/EokulImport.h"
#include "sheets/Workbook.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace korvel::registry;
using korvel::sheets::Workbook;
using namespace korvel::testing;

namespace {

// Turns rows into files and files into results, so that a test states little more than rows and
// expectations. The files live in a temporary directory that goes away with the fixture.
class EokulImportTest : public ::testing::Test
{
protected:
    Workbook sheet(const QList<QStringList> &rows)
    {
        // Each sheet gets a name of its own, liste1.xls, liste2.xls and so on, so a second one in
        // the same test does not overwrite the first.
        const QString path = dir.filePath(u"liste%1.xls"_s.arg(++m_files));
        writeSheet(path, rows);
        return Workbook::open(path);
    }

    QList<EokulClass> classes(const QList<QStringList> &rows)
    {
        return readEokulClasses(sheet(rows), [](int) {});
    }

    // The known classes must come in the order of the blocks, as the first block goes to known[0].
    EokulStudents students(const QList<EokulClass> &known, const QList<QStringList> &rows)
    {
        return readEokulStudents(sheet(rows), known, [](int, int) {});
    }

    static QStringList captions(const QList<EokulClass> &list)
    {
        QStringList result;
        for (const EokulClass &c : list)
            result.append(c.caption);
        return result;
    }

    // The message of the runtime_error a step throws, or an empty string when it throws none,
    // which then fails the contains() checks of the callers. An exception of another type passes
    // through and fails the test.
    static QString errorOf(const std::function<void()> &step)
    {
        try {
            step();
        } catch (const std::runtime_error &error) {
            return QString::fromUtf8(error.what());
        }
        return {};
    }

    QTemporaryDir dir;

private:
    int m_files = 0;
};

} // namespace

TEST(EokulClassCaption, LevelAndBranchAreTheSameWhateverBlanksTheCaptionHolds)
{
    const struct
    {
        QString cell;
        QString className;
        QString qualifier;
    } cases[] = {
        {u"-9. Sınıf / A Şubesi"_s, u"9/A"_s, {}},
        {u"-10. Sınıf / B Şubesi"_s, u"10/B"_s, {}},
        {u"-12. Sınıf / Ç Şubesi (Sayısal)"_s, u"12/Ç"_s, {}},
        // The level is trimmed like the branch, so the sort and the duplicate test see "9".
        {u"- 9. Sınıf /   D   Şubesi"_s, u"9/D"_s, {}},
        // As E-Okul writes them, with one or two blanks after the dash.
        {u"AL - 9. Sınıf / A Şubesi (ALANI YOK)"_s, u"9/A"_s, {}},
        {u"AL -  9. Sınıf / B Şubesi"_s, u"9/B"_s, {}},
        {u"AL - 10. Sınıf / A Şubesi"_s, u"10/A"_s, {}},
        {u"11. Sınıf-Otistik Hafif / A Şubesi"_s, u"11/A"_s, u"Otistik Hafif"_s},
        {u"Hazırlık Sınıfı / A Şubesi"_s, u"HAZIRLIK/A"_s, {}},
        {u"AL - HAZIRLIK SINIFI / B ŞUBESİ"_s, u"HAZIRLIK/B"_s, {}},
        {u"10. Sınıf / I Şubesi"_s, u"10/I"_s, {}},
        {u"10. Sınıf / İ Şubesi"_s, u"10/İ"_s, {}},
    };
    for (const auto &c : cases) {
        const auto caption = findEokulCaption(c.cell);
        // Stops the test when no caption was found, as the next lines dereference it.
        ASSERT_TRUE(caption) << c.cell.toStdString();
        EXPECT_EQ(caption->className(), c.className) << c.cell.toStdString();
        EXPECT_EQ(caption->qualifier, c.qualifier) << c.cell.toStdString();
    }
}

// Some are near misses: "Sınıf / Şube" has no level, "-9. Sınıf / A" lacks "Şubesi", and "9. Sınıf
// /  Şubesi" has only blanks where the branch belongs. Taken for a class, such a row would claim a
// block of the student list and push the classes sorted after it one block on.
TEST(EokulClassCaption, TitlesTotalsDatesAndCodesNameNoClass)
{
    for (const QString &cell : {u"2025-2026 Eğitim Öğretim Yılı Şube Listesi"_s, u"SINIF GENELİNDE TOPLAM:"_s,
             u"TOPLAMLAR :"_s, u"OOK08002R010"_s, u"21.12.2026 14:30"_s, u"Sınıf / Şube"_s, u"-9. Sınıf / A"_s,
             u"-Hazırlık"_s, u"9. Sınıf /  Şubesi"_s})
        EXPECT_FALSE(findEokulCaption(cell)) << cell.toStdString();
}

// Four rows go in and two classes come out. The "Toplam" row has a 30 in the count column like a
// class row, so the caption has to decide and not the number.
TEST_F(EokulImportTest, ClassRowsAreThoseWithADashAndShowTheirCounts)
{
    const auto read = classes({
        cells({{1, u"T.C. Okul Sınıf Listesi"_s}}),
        eokulClass(u"-9. Sınıf / A Şubesi"_s, 14, 16, u"30"_s),
        cells({{1, u"Toplam"_s}, {14, u"30"_s}}),
        eokulClass(u"-10. Sınıf / B Şubesi"_s, 12, 16, u"28"_s),
    });
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].caption, u"9/A"_s);
    EXPECT_EQ(read[0].countText, u"30"_s);
    EXPECT_EQ(read[0].boysText, u"14"_s);
    EXPECT_EQ(read[0].girlsText, u"16"_s);
    EXPECT_EQ(read[0].count, 30);
    EXPECT_EQ(read[1].caption, u"10/B"_s);
    EXPECT_EQ(read[1].count, 28);
}

// The added 1 is not a counter: it sets a repeat apart from the first 9/A, and the third row comes
// out as 9/A1 as well.
TEST_F(EokulImportTest, ARepeatedCaptionGetsAOneAppended)
{
    const auto read = classes({eokulClass(u"-9. Sınıf / A Şubesi"_s, 3), eokulClass(u"-9. Sınıf / A Şubesi"_s, 4),
        eokulClass(u"-9. Sınıf / A Şubesi"_s, 5)});
    EXPECT_EQ(captions(read), (QStringList{u"9/A"_s, u"9/A1"_s, u"9/A1"_s}));
}

TEST_F(EokulImportTest, OnlyTheFirstTwoHundredRowsAreRead)
{
    // 199 empty rows put 9/A in row 200, the last one read, and 9/B in row 201. The last row given
    // to the callback shows that reading stopped there, not just that 9/B was dropped.
    QList<QStringList> rows(199);
    rows.append(eokulClass(u"-9. Sınıf / A Şubesi"_s, 3));
    rows.append(eokulClass(u"-9. Sınıf / B Şubesi"_s, 4));
    int reported = 0;
    const auto read = readEokulClasses(sheet(rows), [&](int row) { reported = row; });
    EXPECT_EQ(captions(read), QStringList{u"9/A"_s});
    EXPECT_EQ(reported, 200);
}

TEST_F(EokulImportTest, ClassesSortAsTextCharacterByCharacter)
{
    auto read = classes({eokulClass(u"-9. Sınıf / A Şubesi"_s, 1), eokulClass(u"-11. Sınıf / A Şubesi"_s, 1),
        eokulClass(u"-10. Sınıf / A Şubesi"_s, 1), eokulClass(u"-9. Sınıf / D Şubesi"_s, 1),
        eokulClass(u"-9. Sınıf / Ç Şubesi"_s, 1), eokulClass(u"-9. Sınıf / C Şubesi"_s, 1),
        eokulClass(u"-9. Sınıf / İ Şubesi"_s, 1), eokulClass(u"-9. Sınıf / I Şubesi"_s, 1)});
    sortEokulClasses(read);
    EXPECT_EQ(captions(read),
        (QStringList{u"10/A"_s, u"11/A"_s, u"9/A"_s, u"9/C"_s, u"9/Ç"_s, u"9/D"_s, u"9/I"_s, u"9/İ"_s}));
}

TEST_F(EokulImportTest, ABadClassCountNamesItsRowAndText)
{
    const QString error = errorOf([&] {
        // The title is row 1, which makes the class row with the count "otuz" the row 2 of the
        // message.
        classes({cells({{1, u"Liste"_s}}), eokulClass(u"-9. Sınıf / A Şubesi"_s, 1, 2, u"otuz"_s)});
    });
    EXPECT_TRUE(error.contains(u"2. satırında"_s)) << error.toStdString();
    EXPECT_TRUE(error.contains(u"\"otuz\""_s)) << error.toStdString();
    EXPECT_TRUE(error.endsWith(u"Kayıtlı öğrenciler değiştirilmedi."_s)) << error.toStdString();
}

// A class list without any class would replace the whole school by nobody.
TEST_F(EokulImportTest, AFileWithoutClassRowsIsRefused)
{
    const QString error = errorOf([&] { classes({cells({{1, u"Ad Soyad"_s}, {2, u"No"_s}})}); });
    EXPECT_TRUE(error.contains(u"hiç sınıf yok"_s)) << error.toStdString();
}

TEST_F(EokulImportTest, BlankNumberRowsEndEachClassBlock)
{
    const QList<EokulClass> known{{u"10/A"_s, u"30"_s, {}, {}, 30, {}}, {u"9/A"_s, u"28"_s, {}, {}, 28, {}}};
    int lastSeen = 0;
    const auto path = dir.filePath(u"ogrenciler.xls"_s);
    writeSheet(path, eokulStudentList({30, 28}));
    const auto read = readEokulStudents(Workbook::open(path), known, [&](int row, int last) {
        lastSeen = row;
        EXPECT_EQ(last, 60);
    });

    // The header is row 1, 10/A fills rows 2 to 31, row 32 closes its block and 9/A fills rows 33
    // to 60. The closing row 61 is not reported, yet the second block is counted in full.
    EXPECT_EQ(lastSeen, 60);
    ASSERT_EQ(read.students.size(), 58);
    EXPECT_EQ(read.blockSizes, (QList<int>{30, 28}));
    // Index 29 is the last student before the blank row and index 30 the first after it, where the
    // class has to change.
    EXPECT_EQ(read.students[29].className, u"10/A"_s);
    EXPECT_EQ(read.students[29].numberText, u"30"_s);
    const ImportStudent &first9A = read.students[30];
    EXPECT_EQ(first9A.className, u"9/A"_s);
    EXPECT_EQ(first9A.number, 31);
    EXPECT_EQ(first9A.name, u"Ad31"_s);
    EXPECT_EQ(first9A.surname, u"Soyad31"_s);
    EXPECT_EQ(first9A.gender, u"Erkek"_s);
    EXPECT_TRUE(blockMismatchQuestion(known, read.blockSizes).isEmpty());
}

TEST_F(EokulImportTest, RowsBeyondTheAnnouncedTotalAreLeftOut)
{
    const QList<EokulClass> known{{u"9/A"_s, u"3"_s, {}, {}, 3, {}}};
    // Five students against a count of 3: numbers 4 and 5 are dropped without an error.
    const auto read = students(known, eokulStudentList({5}));
    ASSERT_EQ(read.students.size(), 3);
    EXPECT_EQ(read.students.last().number, 3);
}

TEST_F(EokulImportTest, BadRowsNameTheirRowAndText)
{
    const QList<EokulClass> known{{u"9/A"_s, u"2"_s, {}, {}, 2, {}}, {u"9/B"_s, u"2"_s, {}, {}, 2, {}}};
    auto withBadNumber = eokulStudentList({2, 2});
    // Index 4 is sheet row 5, as the header is row 1, and index 1 is the column of the school
    // number. The row is the first student of the second block.
    withBadNumber[4][1] = u"12a"_s;
    const QString badNumber = errorOf([&] { students(known, withBadNumber); });
    EXPECT_TRUE(badNumber.contains(u"5. satırında okul numarası \"12a\""_s)) << badNumber.toStdString();

    // Three blank rows close both blocks before the last student.
    auto pastTheLastClass = eokulStudentList({1, 1});
    // The inserted row has no school number either, so row 3 closes 9/A, row 4 closes 9/B, and
    // student 2 in row 5 finds no class left.
    pastTheLastClass.insert(3, cells({{1, u"boş"_s}}));
    const QString noClass = errorOf([&] { students(known, pastTheLastClass); });
    EXPECT_TRUE(noClass.contains(u"5. satırındaki öğrenci (okul numarası \"2\") hiçbir sınıfa düşmüyor"_s))
        << noClass.toStdString();
}

TEST_F(EokulImportTest, BlocksOfTheWrongSizeAreListedInTheQuestion)
{
    // The class list swapped the two counts: 10/A's block is one short, 9/A's one long.
    const QList<EokulClass> known{
        {u"10/A"_s, u"3"_s, {}, {}, 3, {}}, {u"9/A"_s, u"2"_s, {}, {}, 2, {}}, {u"9/B"_s, u"1"_s, {}, {}, 1, {}}};
    // Counts and blocks both add up to 6, so the total would not give the swap away; the sizes per
    // block do.
    const auto read = students(known, eokulStudentList({2, 3, 1}));
    EXPECT_EQ(read.blockSizes, (QList<int>{2, 3, 1}));
    const QString question = blockMismatchQuestion(known, read.blockSizes);
    // In the school's order, 9/A before 10/A, as the line of counts.
    EXPECT_TRUE(question.contains(u"\n9/A: mevcut 2, öğrenci listesinde 3\n10/A: mevcut 3, öğrenci listesinde 2\n"_s))
        << question.toStdString();
    // One student against a count of 1 is no mismatch, so 9/B gets no line.
    EXPECT_FALSE(question.contains(u"9/B"_s)) << question.toStdString();
    EXPECT_TRUE(question.endsWith(u"aktarılsın mı?"_s));
}
