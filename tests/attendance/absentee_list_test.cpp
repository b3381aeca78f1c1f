/*
 * Builds the report of absent students from attendance rows and checks what ends up on its
 * prepared pages. The fixture fills the store with 60 absent students in an order that suits
 * neither listing, plus one who attended, so correct output needs both sorting and filtering. A
 * test builds the report, prepares it, and reads a printed column back by its left edge, since the
 * pages hold only positioned primitives.
 */
#include "TempStore.h"
#include "attendance/AbsenteeList.h"
#include "report/Report.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel;

namespace {

class AbsenteeListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 60 absent students: hall B202 before A101 in the table, 10/B before 9/A.
        for (int i = 0; i < 60; ++i) {
            // Even i falls in 10/B and odd i in 9/A, the first thirty in B202 and the rest in
            // A101. School numbers fall from 500 to 441, so insertion order is also the reverse of
            // number order.
            db.store().exec(u"insert into yoklama (dagitim_adi, salon, sinif, ogr_no, ogr_adi, girdi, sayfa, "
                            u"elle_onaylandi, liste_sayfasi, liste_sayfa_sayisi) "
                            u"values ('Ortak Sınav', ?, ?, ?, ?, ?, 7, ?, ?, 2)"_s,
                {i < 30 ? u"B202"_s : u"A101"_s, i % 2 ? u"9/A"_s : u"10/B"_s, 500 - i, u"Öğrenci %1"_s.arg(i), false,
                    i == 7, 1 + i % 2});
        }
        // The one student who attended. With number 1 in 9/A the row would head the class list if
        // attendance were ignored.
        db.store().exec(u"insert into yoklama (dagitim_adi, salon, sinif, ogr_no, ogr_adi, girdi, sayfa, "
                        u"elle_onaylandi) values ('Ortak Sınav', 'A101', '9/A', 1, 'Girdi Öğrenci', ?, 1, ?)"_s,
            {true, false});
    }

    // The texts of one column, sheet by sheet, below the title.
    QStringList column(int left)
    {
        QStringList texts;
        for (const report::PreparedPage &sheet : report.prepared().pages) {
            for (const report::Primitive &p : sheet.primitives) {
                // Positions are fractional, hence the tolerance of half a unit. Grey-filled texts
                // are left out, because the column titles share the left edge of their column.
                if (p.kind == report::PrimitiveKind::Text && qAbs(p.box.left() - left) < 0.5
                    && p.fill != QColor(0xC0, 0xC0, 0xC0))
                    texts.append(p.text);
            }
        }
        return texts;
    }

    korvel::testing::TempStore db;
    report::Report report;
    const attendance::AbsenteeListHeader header{u"2026-2027 EĞİTİM ÖĞRETİM YILI"_s,
        u"ÇOK PROGRAMLI ANADOLU LİSESİ VE MESLEKİ VE TEKNİK ANADOLU LİSESİ MÜDÜRLÜĞÜ"_s};
};

TEST_F(AbsenteeListTest, byClassListsTheAbsentInTheSchoolsClassOrderOverSheetsWithTheirCaptions)
{
    EXPECT_EQ(
        attendance::buildAbsenteeList(report, db.store(), u"Ortak Sınav"_s, attendance::AbsenteeOrder::ByClass, header),
        60);
    report.prepare();
    ASSERT_EQ(report.prepared().pageCount(), 2);
    EXPECT_TRUE(report.prepared().problems.isEmpty()) << report.prepared().problems.join(u'\n').toStdString();
    const QStringList classes = column(40);
    ASSERT_EQ(classes.size(), 60);
    // Sorting as text would put 10/B before 9/A; the grade has to be compared as a number. With
    // thirty students in each class, the change falls between positions 29 and 30.
    EXPECT_EQ(classes.first(), u"9/A"_s);
    EXPECT_EQ(classes[29], u"9/A"_s);
    EXPECT_EQ(classes[30], u"10/B"_s);
    const QStringList numbers = column(110);
    // The lowest number in 9/A belongs to the last odd i: 500 - 59 = 441.
    EXPECT_EQ(numbers.first(), u"441"_s); // by school number within the class
    EXPECT_FALSE(numbers.contains(u"1"_s)) << "a student who sat the exam is listed";
    // The second sheet opens directly with the column titles, whereas the first has the headings
    // before them, as the last check of this test confirms.
    EXPECT_EQ(report.prepared().pages[1].primitives.front().text, u"S.N."_s);
    // The school, the year and the distribution head the list; each row names its control list's own sheet.
    const report::PreparedPage &first = report.prepared().pages[0];
    for (const QString &line : {header.yearLine, header.schoolName, u"Ortak Sınav - Sınıflara Göre"_s})
        EXPECT_TRUE(first.findText(line)) << line.toStdString();
    const QStringList sheets = column(618);
    ASSERT_EQ(sheets.size(), 60);
    EXPECT_TRUE(sheets.contains(u"Sayfa 1 / 2"_s) && sheets.contains(u"Sayfa 2 / 2"_s))
        << sheets.join(u' ').toStdString();
    EXPECT_FALSE(report.prepared().pages[0].primitives.front().text == u"S.N."_s);
}

TEST_F(AbsenteeListTest, byHallListsHallAfterHall)
{
    attendance::buildAbsenteeList(report, db.store(), u"Ortak Sınav"_s, attendance::AbsenteeOrder::ByHall, header);
    report.prepare();
    const QStringList halls = column(488);
    ASSERT_EQ(halls.size(), 60);
    // The A101 rows were inserted last, so they come first only if the halls are sorted.
    EXPECT_EQ(halls.first(), u"A101"_s);
    EXPECT_EQ(halls.last(), u"B202"_s);
}

TEST_F(AbsenteeListTest, anotherDistributionHasNone)
{
    EXPECT_EQ(
        attendance::buildAbsenteeList(report, db.store(), u"Başka"_s, attendance::AbsenteeOrder::ByClass, header), 0);
}

} // namespace
