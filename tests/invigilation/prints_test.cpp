/*
 * Checks three printed reports on exam invigilation, the duty chart, the teachers' notices and a
 * hall list, against a week built in memory, so no store is involved. twelveSittings makes the
 * week, a test hands it to one of the build functions, and prepare() has to run before the pages
 * are read. The checks then search the prepared pages for the texts a reader would look for.
 */
#include "QStringPrinter.h"
#include "invigilation/DutyPrints.h"
#include "report/Report.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::invigilation;

namespace {

// The day comes from s / 3 and the lesson from s % 3: s = 0 gives day 11 with lesson 1, and s = 11
// gives day 14 with lesson 3.
Week twelveSittings()
{
    Week week;
    for (int s = 0; s < 12; ++s)
        week.sittings.append({u"%1.01.2027"_s.arg(11 + s / 3), u"%1. Ders"_s.arg(1 + s % 3), {u"Matematik"_s},
            {{u"Konferans Salonu"_s, 120, 2}},
            u"%1.01.2027 %2. Ders - HAZIRLIK, 9 Matematik"_s.arg(11 + s / 3).arg(1 + s % 3)});
    week.teachers = {{1, u"Ahmet Mustafa Kemal Abdurrahmanoğulları Öztürk"_s, u"Matematik"_s, 0, false, {}},
        {2, u"Ayşe Kara"_s, u"Fizik"_s, 0, false, {}}, {3, u"Muaf Öğretmen"_s, {}, 0, true, {}}};
    // Teachers 1 and 2 stand in every sitting, which gives each of them 12 duties; the exempt
    // teacher 3 gets none.
    for (const PlanSitting &s : week.sittings) {
        week.duties.append({s.key(), u"Konferans Salonu"_s, 1});
        week.duties.append({s.key(), u"Konferans Salonu"_s, 2});
    }
    return week;
}

TEST(DutyPrints, TheChartRunsTenSittingsToAPageGroupAndCountsEachTeacher)
{
    korvel::report::Report report;
    buildDutyChart(report, twelveSittings(), {u"ÖRNEK LİSESİ"_s, u"2026 - 2027"_s});
    report.prepare();

    // Ten sittings fill the first page, so the second one holds just s = 10 and s = 11, lessons 2
    // and 3 of day 14.
    ASSERT_EQ(report.prepared().pageCount(), 2);
    const auto &first = report.prepared().pages[0];
    EXPECT_EQ(first.setup.orientation, korvel::report::Orientation::Landscape);
    EXPECT_NE(first.findText(u"GÖZETMEN GÖREV ÇİZELGESİ (1. bölüm / 2)"_s), nullptr);
    EXPECT_NE(first.findText(u"11.01.2027\n1. Ders"_s), nullptr);
    EXPECT_NE(first.findText(u"12"_s), nullptr) << "each teacher's count of the whole week";
    EXPECT_EQ(first.findText(u"Muaf Öğretmen"_s), nullptr) << "an exempt teacher without duties is left out";
    EXPECT_NE(report.prepared().pages[1].findText(u"14.01.2027\n3. Ders"_s), nullptr);
    EXPECT_TRUE(report.prepared().problems.isEmpty()) << report.prepared().problems.join(u'\n').toStdString();
}

TEST(DutyPrints, ANoticeListsEveryDutyOfItsTeacherWithBothSignatures)
{
    korvel::report::Report report;
    buildDutyNotices(report, twelveSittings(), {u"ÖRNEK LİSESİ"_s, u"2026 - 2027"_s}, {2});
    report.prepare();

    ASSERT_EQ(report.prepared().pageCount(), 1);
    const auto &page = report.prepared().pages[0];
    EXPECT_NE(page.findText(u"GÖREV TEBLİĞ BELGESİ"_s), nullptr);
    EXPECT_NE(page.findText(u"Sayın Ayşe Kara (Fizik),"_s), nullptr);
    EXPECT_NE(page.findText(u"HAZIRLIK, 9 Matematik"_s), nullptr);
    EXPECT_NE(page.findText(u"Toplam görev: 12"_s), nullptr);
    EXPECT_NE(page.findText(u"Tebliğ Eden"_s), nullptr);
    EXPECT_NE(page.findText(u"Tebellüğ Eden"_s), nullptr);
}

TEST(DutyPrints, AHallListNamesAHallLeftWithoutAnInvigilator)
{
    Week week = twelveSittings();
    // Both duties of the first sitting go while the sitting and its hall stay in the week, so the
    // list still has a hall to name.
    week.duties.removeIf([&](const Duty &d) { return d.sitting == week.sittings[0].key(); });
    korvel::report::Report report;
    buildHallInvigilatorList(report, week, {u"ÖRNEK LİSESİ"_s, u"2026 - 2027"_s}, week.sittings[0].key());
    report.prepare();

    ASSERT_EQ(report.prepared().pageCount(), 1);
    EXPECT_NE(report.prepared().pages[0].findText(u"(atanmadı)"_s), nullptr);
    EXPECT_NE(report.prepared().pages[0].findText(u"120"_s), nullptr);
}

} // namespace
