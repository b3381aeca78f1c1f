/*
 * Checks the exam result list of a class from the store to the printed page. resultListStudents
 * reads and orders the rows, buildResultList joins them with the template and the header, and
 * after prepare() the tests look at the texts on the pages. The header is passed in separately
 * from the students, so it prints even when there are none.
 */
#include "TempStore.h"
#include "prints/ResultList.h"
#include "report/Report.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel;

namespace {

const QString templates = QString::fromUtf8(KORVEL_TEMPLATES_DIR);
const prints::ResultListHeader header{u"2026 - 2027"_s, u"ATATÜRK LİSESİ"_s, u"II. DÖNEM"_s, u"11/B"_s};

class ResultList : public ::testing::Test
{
protected:
    // Prepares the list and gathers the text of every primitive on every page. The tests search
    // the result with contains, which matches a whole text and not a part of one.
    QStringList texts()
    {
        list.prepare();
        QStringList out;
        for (const report::PreparedPage &page : list.prepared().pages) {
            for (const report::Primitive &p : page.primitives)
                out << p.text;
        }
        return out;
    }

    korvel::testing::TempStore db;
    report::Report list;
};

TEST_F(ResultList, AClassOfLevel11ByNumberWithTheSameTemplateAndItsHeader)
{
    db.addStudent(u"11/B"_s, 212, u"ZEYNEP"_s, u"ŞAHİN"_s);
    // The apostrophe must come through the store and the template unchanged. The numbers 45, 212
    // and 1003 would stand in the opposite order if they were sorted as text.
    db.addStudent(u"11/B"_s, 45, u"ALİ"_s, u"O'NEİL"_s);
    db.addStudent(u"9/A"_s, 7, u"CAN"_s, u"EREN"_s);
    db.addStudent(u"11/B"_s, 1003, u"İPEK"_s, u"ÇELİK"_s);
    const store::Rows students = prints::resultListStudents(db.store(), u"11/B"_s);
    ASSERT_EQ(students.recordCount(), 3);
    EXPECT_EQ(students.textAt(0, u"ogr_no"_s), u"45"_s) << "by number, not as text";
    EXPECT_EQ(students.textAt(2, u"ogr_no"_s), u"1003"_s);
    // sira is the place in the ordered list, so number 1003, the third student, gets 3.
    EXPECT_EQ(students.textAt(2, u"sira"_s), u"3"_s);
    EXPECT_GE(students.columnIndex(u"cinsiyeti"_s), 0) << "every column of the students";

    prints::buildResultList(list, templates, students, header);
    const QStringList printed = texts();
    for (const QString &expected : {u"ATATÜRK LİSESİ"_s, u"2026 - 2027 EĞİTİM ÖĞRETİM YILI"_s,
             u"II. DÖNEM 11/B SINIFI SINAV SONUÇ LİSTESİ"_s, u"ALİ O'NEİL"_s, u"45"_s, u"İPEK ÇELİK"_s})
        EXPECT_TRUE(printed.contains(expected)) << expected.toStdString();
    EXPECT_FALSE(printed.contains(u"CAN EREN"_s));
    // Template fields are written in square brackets, so a bracket on the page means a field that
    // was not filled in.
    for (const QString &text : printed)
        EXPECT_FALSE(text.contains(u'[')) << text.toStdString();
}

// A teacher writing marks on a loose sheet still knows the class and the columns.
TEST_F(ResultList, EverySheetOfALongClassCarriesTitleHeadersAndItsNumber)
{
    for (int n = 1; n <= 62; ++n)
        db.addStudent(u"11/B"_s, 100 + n, u"ÖĞRENCİ"_s, u"NO "_s + QString::number(n));
    prints::buildResultList(list, templates, prints::resultListStudents(db.store(), u"11/B"_s), header);
    list.prepare();
    const QList<report::PreparedPage> &pages = list.prepared().pages;
    // Must stop the test on a wrong count, since the loop reads both pages by index.
    ASSERT_EQ(pages.size(), 2);
    for (int i = 0; i < 2; ++i) {
        for (const QString &expected :
            {u"ATATÜRK LİSESİ"_s, u"II. DÖNEM 11/B SINIFI SINAV SONUÇ LİSTESİ"_s, u"Sıra"_s, u"Okul No"_s,
                u"Adı Soyadı"_s, u"Rakamla"_s, u"Yazıyla"_s, u"Açıklama"_s, u"Sayfa %1 / 2"_s.arg(i + 1)})
            EXPECT_NE(pages[i].findText(expected), nullptr) << "sheet " << i + 1 << ": " << expected.toStdString();
        const report::Primitive *captions = pages[i].findText(u"Rakamla"_s);
        // Looks for a row number that is sure to be on the sheet: 1 on the first and 62, the last
        // student, on the second. The test therefore does not depend on the row where the page
        // breaks.
        const report::Primitive *firstRow = pages[i].findText(i == 0 ? u"1"_s : u"62"_s);
        ASSERT_NE(firstRow, nullptr);
        EXPECT_LT(captions->box.bottom(), firstRow->box.bottom()) << "captions above the rows";
    }
    EXPECT_NE(pages[1].findText(u"ÖĞRENCİ NO 62"_s), nullptr);
    EXPECT_TRUE(list.prepared().problems.isEmpty()) << list.prepared().problems.join(u'\n').toStdString();
}

TEST_F(ResultList, NoClassChosenPrintsTheHeadingWithoutStudents)
{
    db.addStudent(u"9/A"_s, 7, u"CAN"_s, u"EREN"_s);
    // An empty class yields no rows, so CAN EREN must not appear although the store holds him.
    prints::buildResultList(list, templates, prints::resultListStudents(db.store(), {}), header);
    const QStringList printed = texts();
    EXPECT_TRUE(printed.contains(u"ATATÜRK LİSESİ"_s));
    EXPECT_FALSE(printed.contains(u"CAN EREN"_s));
}

TEST_F(ResultList, AMissingTemplateIsNamed)
{
    // An empty folder stands for the templates. The error has to contain the file name, so that
    // the user knows which template is absent.
    QTemporaryDir empty;
    try {
        prints::buildResultList(list, empty.path(), {}, header);
        FAIL() << "a missing template must stop the print";
    } catch (const std::exception &error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(u"9sinif_sonuc_listesi.fr3"_s)) << error.what();
    }
}

} // namespace
