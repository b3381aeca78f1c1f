/*
 * Runs the whole wizard on small made-up schools and checks the seating it stores and the message
 * it ends with. makeSchool fills the store and returns the matching request lists, runWith runs
 * the wizard with a repeatable number source, and the tests then read the result back through the
 * audit functions or plain SQL. They cover the neighbour rule on and off, and a second sitting
 * that names an earlier one.
 */
#include "QStringPrinter.h"
#include "TempStore.h"
#include "distribution/DistributionAudit.h"
#include "distribution/WizardRun.h"
#include "rooms/Halls.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::distribution;
using korvel::testing::TempStore;

namespace {

using Kind = NeighbourKind;

// The wizard's side of a school: the classes and halls to put in the request. The students and
// halls themselves are in the store that makeSchool filled.
struct School
{
    QList<WizardClass> classes;
    QList<WizardHall> halls;
};

// A school of one class per level, `perLevel` students each, and halls of
// `capacity` seats, `desksPerRow` a row, of one type, stored in `salon`.
School makeSchool(
    TempStore &db, const QList<int> &perLevel, int halls, int capacity, int desksPerRow, const QString &type)
{
    School school;
    // Runs on across the classes, so no two students of the school share a number.
    qint64 number = 1;
    for (qsizetype l = 0; l < perLevel.size(); ++l) {
        const QString level = QString::number(9 + l);
        for (int i = 0; i < perLevel[l]; ++i, ++number)
            db.addStudent(level + u"/A"_s, number, u"Öğrenci%1"_s.arg(number));
        school.classes.append({level, u"A"_s, perLevel[l], perLevel[l]});
    }
    for (int h = 1; h <= halls; ++h) {
        const QString place = u"Salon %1"_s.arg(h);
        korvel::rooms::insertHall(db.store(), {h, place, {}, {}, capacity, type, desksPerRow});
        school.halls.append({QString::number(h), place, capacity, capacity});
    }
    return school;
}

struct RunResult
{
    QStringList messages;
    bool done = false;
};

// Runs the wizard once and collects its messages. The number source starts at 9999 and counts down
// anew in each call, so two runs on equal stores draw the same numbers and differ only by what the
// request asks for.
RunResult runWith(TempStore &db, const School &school, bool neighbourRule, const QString &name = u"Ortak Sınav"_s,
    const QString &earlier = {})
{
    RunResult run;
    WizardHooks hooks;
    hooks.message = [&run](const QString &text) { run.messages << text; };
    WizardRequest request{school.classes, school.halls, name};
    request.neighbourRule = neighbourRule;
    request.earlierDistribution = earlier;
    run.done = bool(runWizard(
        db.store(), request, [next = 9999]() mutable { return next--; }, hooks));
    return run;
}

// Gives each record as one text, its cells joined by spaces. A value that holds a space therefore
// splits into more cells when the text is split again: "Salon 1" becomes two.
QStringList rows(TempStore &db, const QString &sql)
{
    const auto result = db.store().query(sql);
    QStringList out;
    for (int r = 0; r < result.recordCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < result.columns().size(); ++c)
            cells << result.textAt(r, c);
        out << cells.join(u' ');
    }
    return out;
}

struct RuleCase
{
    const char *why;
    QList<int> perLevel;
    int halls;
    int desksPerRow;
    QString type;
    // Kinds that must have no same-level pair in the stored seating, summed over the halls.
    QList<Kind> noneOf;
};

void PrintTo(const RuleCase &c, std::ostream *os)
{
    *os << c.why;
}

class NeighbourRuleRun : public ::testing::TestWithParam<RuleCase>
{
};

TEST_P(NeighbourRuleRun, KeepsTheLevelsApartAndTellsEveryKind)
{
    const RuleCase &c = GetParam();
    TempStore db;
    const School school = makeSchool(db, c.perLevel, c.halls, 30, c.desksPerRow, c.type);
    const RunResult run = runWith(db, school, true);
    ASSERT_TRUE(run.done) << run.messages.join(u'\n').toStdString();
    // Counted afresh from the stored rows, so the figures in the message are checked against the
    // seating and not against the wizard's own count.
    NeighbourCounts counts;
    for (const HallAudit &audit : auditDistribution(db.store(), u"Ortak Sınav"_s))
        counts += audit.counts;
    for (Kind kind : c.noneOf)
        EXPECT_EQ(counts.sameLevelOf(kind), 0) << int(kind);
    const QStringList told = run.messages.last().split(u'\n');
    // The title and one line for each of the four kinds, as no earlier distribution is named.
    ASSERT_EQ(told.size(), 5) << run.messages.last().toStdString();
    EXPECT_EQ(told[0], u"Dağıtım İşlemi Bitti"_s);
    EXPECT_EQ(told[1], u"Sıra arkadaşı: Kuralı bozan 0 çift (en az 0 olabilirdi)"_s);
    EXPECT_EQ(told[2], u"Önlü arkalı: Kuralı bozan 0 çift (en az 0 olabilirdi)"_s);
    EXPECT_EQ(told[3], u"Koridorun iki yanı: Kuralı bozan 0 çift (en az 0 olabilirdi)"_s);
    // Only the start is compared: the pair count has to match the audit, while the lower bound
    // after it is left open.
    EXPECT_TRUE(told[4].startsWith(u"Çapraz: Kuralı bozan %1 çift"_s.arg(counts.sameLevelOf(Kind::Diagonal))))
        << told[4].toStdString();
}

// Diagonal is left out because it cannot always be avoided. Two levels of 15 fill a hall of 30
// with no side by side or front/back pair only as a checkerboard, where all 40 diagonal pairs
// share a level.
const QList<Kind> sideBySideAndFrontBack = {Kind::DeskMate, Kind::AcrossAisle, Kind::FrontBack};

// In the last case 18 students of one level cannot be kept apart in one hall, which has only 15
// desks of two seats, so the second hall has to take some of them.
INSTANTIATE_TEST_SUITE_P(Halls, NeighbourRuleRun,
    ::testing::Values(RuleCase{"two levels 15/15, type A", {15, 15}, 1, 6, u"A"_s, sideBySideAndFrontBack},
        RuleCase{"two levels 15/15, type B", {15, 15}, 1, 6, u"B"_s, sideBySideAndFrontBack},
        RuleCase{"three equal levels, six a row, type A", {10, 10, 10}, 1, 6, u"A"_s, sideBySideAndFrontBack},
        RuleCase{"two levels 18/12 over two halls: the students move between them", {18, 12}, 2, 6, u"B"_s,
            sideBySideAndFrontBack}));

TEST(NeighbourRuleRun, KeepsWhoSitsTheirRanksAndTheSeatingOrder)
{
    TempStore plain;
    TempStore arranged;
    const QList<int> perLevel = {25, 20, 10};
    const School school = makeSchool(plain, perLevel, 2, 30, 6, u"B"_s);
    // The same school again in the second store; the lists returned would equal `school`, so they
    // are dropped.
    makeSchool(arranged, perLevel, 2, 30, 6, u"B"_s);
    ASSERT_TRUE(runWith(plain, school, false).done);
    ASSERT_TRUE(runWith(arranged, school, true).done);

    // Ordered by student and without the seat, since the rule may change where students sit but
    // not who sits.
    const QString byStudent = u"select sinif, ogr_no, ogr_adi from tablo order by sinif, ogr_no"_s;
    EXPECT_EQ(rows(arranged, byStudent), rows(plain, byStudent));
    const QString ranks = u"select sinif, ogr_no, derecesi, islem from ogrenciler order by rowid"_s;
    EXPECT_EQ(rows(arranged, ranks), rows(plain, ranks));
    // Running numbers go hall by hall in seat order, the halls in their chosen order.
    const QStringList seats
        = rows(arranged, u"select dagitim_no, salon, yer_no, sira_no from tablo order by dagitim_no"_s);
    ASSERT_EQ(seats.size(), 55);
    // Sorts before any real place, so the first row passes the comparison too.
    std::pair<QString, int> last{QString(), 0};
    for (int i = 0; i < seats.size(); ++i) {
        const QStringList cells = seats[i].split(u' ');
        EXPECT_EQ(cells[0].toInt(), i + 1);
        // "Salon 1" was split at its space, so the hall is cells 1 and 2 and the seat is cell 3.
        // The seat is compared as a number, because as text 10 would come before 9.
        const std::pair<QString, int> place{cells[1] + u' ' + cells[2], cells[3].toInt()};
        EXPECT_EQ(cells[3], cells[4]);
        // Strictly less, so a seat given twice fails as well as a wrong order.
        EXPECT_LT(last, place) << seats[i].toStdString();
        last = place;
    }
}

TEST(NeighbourRuleRun, AnotherSittingGivesEveryStudentANewSeat)
{
    TempStore db;
    const School school = makeSchool(db, {30, 24, 18}, 3, 30, 6, u"A"_s);
    ASSERT_TRUE(runWith(db, school, true, u"Birinci Sınav"_s).done);
    const RunResult second = runWith(db, school, true, u"İkinci Sınav"_s, u"Birinci Sınav"_s);
    ASSERT_TRUE(second.done);

    // 30 + 24 + 18 = 72 students in 90 seats. How many keep a neighbour is not fixed here; the
    // message only has to tell the same figure as the comparison.
    const RotationFigures figures = compareDistributions(db.store(), u"Birinci Sınav"_s, u"İkinci Sınav"_s);
    EXPECT_EQ(figures.inBoth, 72);
    EXPECT_EQ(figures.sameSeat, 0);
    EXPECT_EQ(figures.sameHall, 0);
    EXPECT_TRUE(second.messages.last().endsWith(u"Önceki dağıtımla karşılaştırma: Birinci Sınav\n"
                                                "İki dağıtımda da oturan öğrenci: 72\n"
                                                "Aynı salonda oturan: 0, aynı salonda aynı yerde oturan: 0\n"
                                                "Aynı komşusuyla yine komşu oturan: %1"_s.arg(figures.sameNeighbour)))
        << second.messages.last().toStdString();
}

TEST(NeighbourRuleRun, UntickedSeatsAsBeforeAndTellsWhatItFound)
{
    // Two levels cycle along the seat numbers of a type B hall of six a row:
    // every front/back pair holds one level. An earlier distribution named
    // without the rule changes nothing.
    TempStore db;
    const School school = makeSchool(db, {15, 15}, 2, 30, 6, u"B"_s);
    ASSERT_TRUE(runWith(db, school, false, u"Birinci Sınav"_s).done);
    const RunResult run = runWith(db, school, false, u"İkinci Sınav"_s, u"Birinci Sınav"_s);
    ASSERT_TRUE(run.done);
    QStringList expected;
    // Both %1 take the seat, since arg replaces each occurrence of the lowest marker: seat 2 gives
    // "Salon 1 2 2 10/A". The 30 students fill the first hall, and the second stays empty.
    for (int seat = 1; seat <= 30; ++seat)
        expected << u"Salon 1 %1 %1 %2/A"_s.arg(seat).arg(seat % 2 == 1 ? 9 : 10);
    for (const QString &name : {u"Birinci Sınav"_s, u"İkinci Sınav"_s}) {
        const auto result = db.store().query(
            u"select salon, yer_no, dagitim_no, sinif from tablo where dagitim_adi = ? order by dagitim_no"_s, {name});
        QStringList seated;
        for (int r = 0; r < result.recordCount(); ++r) {
            seated << u"%1 %2 %3 %4"_s.arg(
                result.textAt(r, 0), result.textAt(r, 1), result.textAt(r, 2), result.textAt(r, 3));
        }
        EXPECT_EQ(seated, expected) << name.toStdString();
    }
    // The seat behind seat s is s + 6, of the same parity and so of the same level: 6 columns
    // times 4 gives 24 pairs. Neighbours of the other kinds differ by 1, 5 or 7, hence in level,
    // and get no line.
    EXPECT_EQ(run.messages, QStringList{u"Dağıtım İşlemi Bitti\nAynı seviyeden önlü arkalı oturan: 24 çift"_s});
}

} // namespace
