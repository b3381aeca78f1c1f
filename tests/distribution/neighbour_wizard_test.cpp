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

struct School {
    QList<WizardClass> classes;
    QList<WizardHall> halls;
};

// A school of one class per level, `perLevel` students each, and halls of
// `capacity` seats, `desksPerRow` a row, of one type, stored in `salon`.
School makeSchool(TempStore &db, const QList<int> &perLevel, int halls, int capacity, int desksPerRow,
    const QString &type)
{
    School school;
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

struct RunResult {
    QStringList messages;
    bool done = false;
};

RunResult runWith(TempStore &db, const School &school, bool neighbourRule)
{
    RunResult run;
    WizardHooks hooks;
    hooks.message = [&run](const QString &text) { run.messages << text; };
    WizardRequest request {school.classes, school.halls, u"Ortak Sınav"_s};
    request.neighbourRule = neighbourRule;
    run.done = bool(runWizard(db.store(), request, [next = 9999]() mutable { return next--; }, hooks));
    return run;
}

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

struct EqualLevelsCase {
    const char *why;
    QList<int> perLevel;
    int desksPerRow;
    QString type;
    QList<Kind> noneOf;
};

void PrintTo(const EqualLevelsCase &c, std::ostream *os)
{
    *os << c.why;
}

class NeighbourRuleRun : public ::testing::TestWithParam<EqualLevelsCase> { };

TEST_P(NeighbourRuleRun, KeepsTheLevelsApart)
{
    const EqualLevelsCase &c = GetParam();
    TempStore db;
    const School school = makeSchool(db, c.perLevel, 1, 30, c.desksPerRow, c.type);
    const RunResult run = runWith(db, school, true);
    ASSERT_TRUE(run.done) << run.messages.join(u'\n').toStdString();
    const QList<HallAudit> audits = auditDistribution(db.store(), u"Ortak Sınav"_s);
    ASSERT_EQ(audits.size(), 1);
    for (Kind kind : c.noneOf)
        EXPECT_EQ(audits[0].counts.sameLevelOf(kind), 0) << int(kind);
    EXPECT_TRUE(run.messages.last().startsWith(u"Dağıtım İşlemi Bitti\n"_s));
    EXPECT_TRUE(run.messages.last().endsWith(u"her salonda olabilecek en iyi oturma düzeni bulundu."_s))
        << run.messages.last().toStdString();
}

const QList<Kind> sideBySideAndFrontBack = {Kind::DeskMate, Kind::AcrossAisle, Kind::FrontBack};

INSTANTIATE_TEST_SUITE_P(Halls, NeighbourRuleRun,
    ::testing::Values(EqualLevelsCase {"two levels 15/15, type A", {15, 15}, 6, u"A"_s, sideBySideAndFrontBack},
        EqualLevelsCase {"two levels 15/15, type B", {15, 15}, 6, u"B"_s, sideBySideAndFrontBack},
        EqualLevelsCase {"three equal levels, six a row, type A", {10, 10, 10}, 6, u"A"_s, sideBySideAndFrontBack}));

TEST(NeighbourRuleRun, KeepsHallsRanksAndRowsButTheSeat)
{
    TempStore plain;
    TempStore arranged;
    const QList<int> perLevel = {25, 20, 15};
    const School school = makeSchool(plain, perLevel, 2, 30, 6, u"B"_s);
    makeSchool(arranged, perLevel, 2, 30, 6, u"B"_s);
    ASSERT_TRUE(runWith(plain, school, false).done);
    ASSERT_TRUE(runWith(arranged, school, true).done);

    const QString byStudent = u"select sinif, ogr_no, ogr_adi, salon from tablo order by sinif, ogr_no"_s;
    EXPECT_EQ(rows(arranged, byStudent), rows(plain, byStudent));
    const QString seatNumbers = u"select salon, dagitim_no, sira_no, yer_no from tablo order by dagitim_no"_s;
    EXPECT_EQ(rows(arranged, seatNumbers), rows(plain, seatNumbers));
    const QString ranks = u"select sinif, ogr_no, derecesi, islem from ogrenciler order by rowid"_s;
    EXPECT_EQ(rows(arranged, ranks), rows(plain, ranks));
    const QString seats = u"select salon, yer_no, sinif, ogr_no from tablo order by dagitim_no"_s;
    EXPECT_NE(rows(arranged, seats), rows(plain, seats));
}

TEST(NeighbourRuleRun, UntickedSeatsAsBeforeAndTellsWhatItFound)
{
    // Two levels cycle along the seat numbers of a type B hall of six a row:
    // every front/back pair holds one level.
    TempStore db;
    const School school = makeSchool(db, {15, 15}, 1, 30, 6, u"B"_s);
    const RunResult run = runWith(db, school, false);
    ASSERT_TRUE(run.done);
    QStringList expected;
    for (int seat = 1; seat <= 30; ++seat)
        expected << u"%1 %2/A"_s.arg(seat).arg(seat % 2 == 1 ? 9 : 10);
    EXPECT_EQ(rows(db, u"select yer_no, sinif from tablo order by dagitim_no"_s), expected);
    EXPECT_EQ(run.messages, QStringList {u"Dağıtım İşlemi Bitti\nAynı seviyeden önlü arkalı oturan: 24 çift"_s});
}

} // namespace
