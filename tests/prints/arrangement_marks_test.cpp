/*
 * Checks how students' special arrangements and a hall's note appear on the seating sheet, the
 * control lists and the neighbour audit. Before each test the fixture fills a temporary store with
 * one hall, four seated students, the hall's needs and two arrangements. A test then builds a
 * print into the shared report, prepares it and looks for texts on a prepared page. Such a page is
 * a flat list of primitives, so what belongs to a student is found by position.
 */
#include "Placements.h"
#include "TempStore.h"
#include "distribution/DistributionRows.h"
#include "distribution/NeighbourAudit.h"
#include "prints/ControlLists.h"
#include "prints/NeighbourSheet.h"
#include "prints/SeatingSheet.h"
#include "registry/StudentArrangements.h"
#include "report/Report.h"
#include "rooms/HallNeeds.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel;
using report::Primitive;

namespace {

const QString templates = QString::fromUtf8(KORVEL_TEMPLATES_DIR);

// A hall kept for arranged students ("ek süre"), with three of its four
// students arranged: 1002 for extra time, 1004 and 1001 kept apart.
class ArrangementMarks : public ::testing::Test
{
protected:
    // The students get the numbers 1001 to 1004 on seats 1 to 4: fill() works out 1000 + placed +
    // 1 before seat() raises placed, so the first one is 1001. Seats 5 to 20 stay empty, which
    // lets the audit test move 1004 to seat 20.
    void SetUp() override
    {
        tablo.hall(u"Ek Süre Salonu"_s, 20, 4, u"A"_s);
        tablo.fill(u"Ek Süre Salonu"_s, u"9/A"_s, 4);
        rooms::saveHallNeeds(db.store(), u"Ek Süre Salonu"_s, {QString(), true, u"ek süre"_s});
        registry::StudentArrangement extraTime;
        extraTime.studentNumber = 1002;
        extraTime.ownHall = true;
        registry::saveArrangement(db.store(), extraTime);
        registry::StudentArrangement apart;
        apart.studentNumber = 1004;
        // Only 1004's record names 1001, yet both count as arranged; with 1002 that makes the
        // three signs the seating sheet must show.
        apart.apartFrom = {1001};
        registry::saveArrangement(db.store(), apart);
    }

    // The texts of the row that shows the student's number.
    static QStringList rowTexts(const report::PreparedPage &page, const QString &number)
    {
        const Primitive *cell = page.findText(number);
        if (!cell)
            return {};
        QStringList texts;
        for (const Primitive &p : page.primitives) {
            // Texts of one row can differ slightly in height, so centres less than 2 units apart
            // count as level: with the number at 100, a text at 101.5 belongs to the row and one
            // at 102 does not.
            if (p.kind == report::PrimitiveKind::Text && qAbs(p.box.center().y() - cell->box.center().y()) < 2)
                texts << p.text;
        }
        return texts;
    }

    // Compares the whole text, so the longer note under the same sign is not counted as a desk.
    int signs(const report::PreparedPage &page)
    {
        int n = 0;
        for (const Primitive &p : page.primitives)
            n += p.kind == report::PrimitiveKind::Text && p.text == prints::arrangedSign ? 1 : 0;
        return n;
    }

    // Must stay above tablo, which takes a reference to this store when it is initialised.
    korvel::testing::TempStore db;
    korvel::testing::Placements tablo{db.store()};
    report::Report report;
};

} // namespace

TEST_F(ArrangementMarks, TheSeatingSheetSignsArrangedDesksAndPrintsTheHallsNote)
{
    ASSERT_EQ(prints::buildSeatingSheet(report, db.store(), tablo.distribution, u"Ek Süre Salonu"_s,
                  {u"ORTAK SINAV"_s, u"ATATÜRK LİSESİ"_s, u"2026 - 2027"_s, u"I. DÖNEM"_s}),
        QString());
    report.prepare();
    const report::PreparedPage &page = report.prepared().pages.first();
    EXPECT_EQ(signs(page), 3);
    EXPECT_NE(page.findText(u"◆ Özel düzenlemeli öğrenci (3) - Salon notu: ek süre"_s), nullptr);
    // The sign stands in the corner of the arranged student's desk.
    const Primitive *name = page.findText(u"Öğrenci 9/A 2"_s);
    // Stops the test here, as the loop below reads the name's box.
    ASSERT_NE(name, nullptr);
    bool onDesk = false;
    for (const Primitive &p : page.primitives)
        onDesk = onDesk || (p.text == prints::arrangedSign && p.box.topLeft() == name->box.topLeft());
    EXPECT_TRUE(onDesk);
}

TEST_F(ArrangementMarks, BothControlListsGiveTheRemarkAndTheHallsNote)
{
    const prints::ControlHeader header{u"2026 - 2027"_s, u"ATATÜRK LİSESİ"_s, u"I. DÖNEM"_s, u"I.  YAZILI"_s};
    const QString hall = u"Ek Süre Salonu"_s;
    // The three prints are wrapped as functions so that the same checks run on each. The A4 and A5
    // lists are handed their rows and marks, while the counted list is given the store.
    const std::pair<const char *, std::function<void()>> lists[] = {
        {"A4",
            [&] {
                prints::buildControlList(report, templates, u"A4"_s,
                    distribution::hallRows(db.store(), tablo.distribution, hall), hall, header, {}, {},
                    prints::arrangementMarks(db.store(), hall));
            }},
        {"A5",
            [&] {
                prints::buildControlList(report, templates, u"A5"_s,
                    distribution::hallRows(db.store(), tablo.distribution, hall), hall, header, {}, {},
                    prints::arrangementMarks(db.store(), hall));
            }},
        {"counted", [&] { prints::buildCountedList(report, db.store(), tablo.distribution, hall, header); }},
    };
    for (const auto &[kind, build] : lists) {
        SCOPED_TRACE(kind);
        build();
        report.prepare();
        const report::PreparedPage &page = report.prepared().pages.first();
        EXPECT_TRUE(rowTexts(page, u"1002"_s).contains(u"◆ ek süre"_s))
            << rowTexts(page, u"1002"_s).join(u'|').toStdString();
        EXPECT_TRUE(rowTexts(page, u"1004"_s).contains(u"◆ ek süre"_s));
        // 1003 sits in the same hall but has no arrangement, so the remark must follow the student
        // and not the hall.
        EXPECT_FALSE(rowTexts(page, u"1003"_s).contains(u"◆ ek süre"_s));
        bool noted = false;
        for (const Primitive &p : page.primitives)
            noted = noted || p.text.contains(u"Ek Süre Salonu - ek süre"_s);
        EXPECT_TRUE(noted) << "the hall's note beside its name";
    }
}

TEST_F(ArrangementMarks, TheNeighbourAuditListsEachArrangementMetOrNot)
{
    // Worked out from a layout with the hall's own size, row length and desk type, so the seat
    // beside 1001 is not a number written by hand.
    const int besideFirst = distribution::neighbourPairs(rooms::DeskLayout(20, 4, rooms::DeskType::A)).first().second;
    const struct
    {
        int seatOf1004;
        QString state;
    } cases[] = {
        {20, u"Karşılandı"_s}, // the back row, far from 1001 on seat 1
        {besideFirst, u"Karşılanmadı: 1001 numaralı öğrencinin komşusu"_s},
    };
    for (const auto &c : cases) {
        // Only 1004 moves; the others keep their seats, so the change of state comes from this
        // seat alone.
        db.store().exec(u"update tablo set yer_no = ? where ogr_no = 1004"_s, {c.seatOf1004});
        prints::buildNeighbourSheet(report, db.store(), tablo.distribution, QString(), {});
        report.prepare();
        const report::PreparedPage &page = report.prepared().pages.last();
        ASSERT_NE(page.findText(u"ÖZEL DÜZENLEMELER: Ortak Sınav"_s), nullptr);
        // Expected in both cases, because moving 1004 does not take 1002 out of the hall kept for
        // arranged students.
        EXPECT_TRUE(rowTexts(page, u"9/A / 1002"_s).contains(u"Karşılandı"_s)) << "in the kept hall";
        EXPECT_TRUE(rowTexts(page, u"9/A / 1004"_s).contains(c.state))
            << rowTexts(page, u"9/A / 1004"_s).join(u'|').toStdString();
    }
}
