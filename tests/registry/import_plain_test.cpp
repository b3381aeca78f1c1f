/*
 * Checks the import of plain student sheets, which have no header, one student per row and five
 * columns from class to gender. Each test writes its rows to a temporary file, reads them back
 * with readPlainStudents and looks at the list or at the message of the std::runtime_error thrown.
 * Together they fix where reading stops, which texts stay as typed and how bad or repeated numbers
 * are reported. The last test puts the sample rows through the same reader, so a change to the
 * layout has to reach both.
 */
#include "import_fixtures.h"
#include "registry/ImportSample.h"
#include "registry/PlainImport.h"
#include "sheets/Workbook.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace korvel::registry;
using korvel::sheets::Workbook;
using namespace korvel::testing;

namespace {

class PlainImportTest : public ::testing::Test
{
protected:
    QList<ImportStudent> read(const QList<QStringList> &rows)
    {
        // Each call reuses this one name and replaces the file before, which is enough because
        // only the list of students is handed back.
        const QString path = dir.filePath(u"liste.xlsx"_s);
        writeSheet(path, rows);
        return readPlainStudents(Workbook::open(path));
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(PlainImportTest, RowsRunDownToTheFirstBlankClassCell)
{
    // A class cell holding only blanks counts as blank, so the third row ends the reading and 11/C
    // below it is never reached.
    const auto students = read({
        {u" 9/A "_s, u"101"_s, u" Ali "_s, u"Kaya "_s, u"Erkek"_s},
        {u"10/B"_s, u"7"_s, u"Ayşe"_s, u"Şahin"_s, u"Kız"_s},
        {u"   "_s, u"8"_s, u"Boş"_s, u"Satır"_s, u"Kız"_s},
        {u"11/C"_s, u"9"_s, u"Sonra"_s, u"Gelen"_s, u"Erkek"_s},
    });
    ASSERT_EQ(students.size(), 2);
    EXPECT_EQ(students[0].className, u" 9/A "_s);
    EXPECT_EQ(students[0].number, 101);
    EXPECT_EQ(students[0].name, u" Ali "_s);
    EXPECT_EQ(students[0].surname, u"Kaya "_s);
    // The texts keep their outer blanks and are joined by one more: " 9/A " and "101" give " 9/A
    // 101", with two blanks between them.
    EXPECT_EQ(plainStepText(students[0]), u" 9/A  101  Ali  Kaya  Erkek"_s);
    EXPECT_EQ(students[1].gender, u"Kız"_s);
}

TEST_F(PlainImportTest, ABlankFirstRowGivesNoStudents)
{
    // A blank first class cell ends the reading at once. The result is an empty list and not an
    // error, even though a full row follows.
    EXPECT_TRUE(read({{QString(), u"101"_s, u"Ali"_s}, {u"9/A"_s, u"102"_s, u"Veli"_s}}).isEmpty());
}

TEST_F(PlainImportTest, AtMostTenThousandRowsAreRead)
{
    QList<QStringList> rows;
    // Five rows more than the limit, each with its own number so that the test for repeated
    // numbers stays out of the way. The surplus is dropped without an error.
    for (int i = 1; i <= plainImportRows + 5; ++i)
        rows.append({u"9/A"_s, QString::number(i), u"Ad"_s, u"Soyad"_s, u"Kız"_s});
    const auto students = read(rows);
    // Written as a plain number so that a change to plainImportRows fails here.
    ASSERT_EQ(students.size(), 10000);
    EXPECT_EQ(students.last().number, 10000);
}

TEST_F(PlainImportTest, AHeaderRowIsReportedWithItsRowTextAndTheLayoutExpected)
{
    try {
        read({{u"Sınıf"_s, u"Numara"_s, u"Adı"_s, u"Soyadı"_s, u"Cinsiyeti"_s}, {u"9/A"_s, u"1"_s}});
        FAIL() << "a header row was imported";
    } catch (const std::runtime_error &error) {
        EXPECT_EQ(QString::fromUtf8(error.what()),
            u"1. satırda okul numarası (2. sütun) \"Numara\" bir tam sayı değil. Dosya başlık satırı olmadan, her "
            "satırda bir öğrenci ve beş sütun olmalı: A sınıfı (9/A gibi), B okul numarası, C adı, D soyadı, E "
            "cinsiyeti (Erkek ya da Kız). Böyle bir dosyanın örneğini \"Dosya Örneği Göster\" düğmesi gösterir. "
            "Kayıtlı öğrenciler değiştirilmedi."_s);
    }
}

TEST_F(PlainImportTest, ANumberReadTwiceNamesBothRows)
{
    // Numbers are compared by value across the whole file: rows 1 and 3 clash with another row
    // between them, and "0215" clashes with "215" in a different class. The message gives the
    // value once and then each cell as it was typed.
    const struct
    {
        const char *why;
        QList<QStringList> rows;
        QString error;
    } cases[] = {
        {"one class",
            {{u"9/A"_s, u"1101"_s, u"Ali"_s, u"Kaya"_s, u"Erkek"_s},
                {u"9/A"_s, u"1102"_s, u"Can"_s, u"Ak"_s, u"Erkek"_s},
                {u"9/A"_s, u"1101"_s, u"Veli"_s, u"Can"_s, u"Erkek"_s}},
            u"Dosyada aynı okul numarası (1101) iki satırda var: 1. satır (9/A, \"1101\", Ali Kaya) ve 3. satır "
            "(9/A, \"1101\", Veli Can)."_s},
        {"two classes, with a leading zero",
            {{u"9/A"_s, u"0215"_s, u"Ali"_s, u"Kaya"_s, u"Erkek"_s},
                {u"10/B"_s, u"215"_s, u"Ece"_s, u"Su"_s, u"Kız"_s}},
            u"Dosyada aynı okul numarası (215) iki satırda var: 1. satır (9/A, \"0215\", Ali Kaya) ve 2. satır "
            "(10/B, \"215\", Ece Su)."_s},
    };
    for (const auto &c : cases) {
        try {
            read(c.rows);
            // ADD_FAILURE lets the loop go on to the next case, where FAIL would leave the test.
            ADD_FAILURE() << c.why << ": imported";
        } catch (const std::runtime_error &error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(c.error)) << c.why << ": " << error.what();
        }
    }
}

// The sample picture shows a sheet that the import takes as it is.
TEST_F(PlainImportTest, TheSampleLayoutImportsCleanly)
{
    const QList<QStringList> sample = plainImportSampleRows();
    const auto students = read(sample);
    ASSERT_EQ(students.size(), 3);
    QStringList classes;
    QStringList genders;
    for (const ImportStudent &student : students) {
        classes.append(student.className);
        genders.append(student.gender);
    }
    // removeDuplicates keeps the first of equal texts, so the lists below also fix the order in
    // which classes and genders first appear.
    classes.removeDuplicates();
    genders.removeDuplicates();
    EXPECT_EQ(classes, (QStringList{u"9/A"_s, u"9/B"_s}));
    EXPECT_EQ(genders, (QStringList{u"Erkek"_s, u"Kız"_s}));
    EXPECT_FALSE(plainImportSamplePicture().isNull());
}
