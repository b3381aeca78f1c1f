/*
 * Checks that desks out of use and the every-other-seat spacing limit where students are put, in
 * the wizard and in the classic run. Each test builds a school in a temporary store, marks desks
 * out of use before the run, since the run reads them from there, and then looks at the seat
 * numbers written to `tablo`. The refusals are tested at the edge, with one student more than the
 * usable seats.
 */
#include "QStringPrinter.h"
#include "TempStore.h"
#include "distribution/ClassicRun.h"
#include "distribution/NeighbourAudit.h"
#include "distribution/WizardRun.h"
#include "rooms/HallLayout.h"
#include "rooms/Halls.h"
#include "rooms/UsableSeats.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::distribution;
using korvel::testing::TempStore;

namespace {

const QString exam = u"Ortak Sınav"_s;

// One description of a hall, used to store it, to request it from the wizard and to lay it out
// again when desk-mates are counted, so the three agree.
struct HallShape
{
    QString place;
    int capacity;
    int desksPerRow;
    QString type;
};

// Classes 9/A, 10/A, 11/A of the given sizes and the halls in `salon`.
QList<WizardClass> makeSchool(TempStore &db, const QList<int> &perLevel, const QList<HallShape> &halls)
{
    QList<WizardClass> classes;
    qint64 number = 1;
    for (qsizetype l = 0; l < perLevel.size(); ++l) {
        const QString level = QString::number(9 + l);
        for (int i = 0; i < perLevel[l]; ++i, ++number)
            db.addStudent(level + u"/A"_s, number, u"Öğrenci%1"_s.arg(number));
        classes.append({level, u"A"_s, perLevel[l], perLevel[l]});
    }
    qint64 hallNumber = 1;
    for (const HallShape &h : halls)
        korvel::rooms::insertHall(db.store(), {hallNumber++, h.place, {}, {}, h.capacity, h.type, h.desksPerRow});
    return classes;
}

QList<WizardHall> wizardHalls(const QList<HallShape> &halls)
{
    QList<WizardHall> list;
    for (const HallShape &h : halls)
        list.append({h.place, h.place, h.capacity, h.capacity});
    return list;
}

struct Outcome
{
    bool done = false;
    QStringList messages;
};

// Runs the wizard once under the shared exam name, with a number source that counts down from 9999
// and so repeats from run to run.
Outcome runWizardWith(TempStore &db, const QList<WizardClass> &classes, const QList<HallShape> &halls,
    bool neighbourRule, bool everyOtherSeat)
{
    Outcome outcome;
    WizardHooks hooks;
    hooks.message = [&outcome](const QString &text) { outcome.messages << text; };
    WizardRequest request{classes, wizardHalls(halls), exam};
    request.neighbourRule = neighbourRule;
    request.everyOtherSeat = everyOtherSeat;
    outcome.done = bool(runWizard(
        db.store(), request, [next = 9999]() mutable { return next--; }, hooks));
    return outcome;
}

// Seat numbers taken in each hall.
QHash<QString, QList<int>> seatsByHall(TempStore &db)
{
    // Takes the rows of every distribution in the store, so it fits only while a single one has
    // been written. The order makes each hall's list ascending, which lets tests compare it with a
    // plain list.
    const auto rows = db.store().query(u"select salon, yer_no from tablo order by salon, yer_no"_s);
    QHash<QString, QList<int>> seats;
    for (int r = 0; r < rows.recordCount(); ++r)
        seats[rows.textAt(r, 0)].append(int(rows.at(r, 1).toLongLong()));
    return seats;
}

// Counts desks with both seats taken, whatever the levels, from the layout and the stored seats
// alone. The hall's type has to be a text that deskTypeFromText knows, as its result is
// dereferenced directly.
int deskMatePairs(const HallShape &hall, const QList<int> &taken)
{
    const korvel::rooms::DeskLayout layout(
        hall.capacity, hall.desksPerRow, *korvel::rooms::deskTypeFromText(hall.type));
    int pairs = 0;
    for (const NeighbourPair &pair : neighbourPairs(layout)) {
        if (pair.kind == NeighbourKind::DeskMate && taken.contains(pair.first) && taken.contains(pair.second))
            ++pairs;
    }
    return pairs;
}

TEST(UsableSeatsRun, TheWizardNeverSeatsADeskOutOfUseWithOrWithoutTheNeighbourRule)
{
    const QList<HallShape> halls = {{u"Salon 1"_s, 30, 6, u"A"_s}, {u"Salon 2"_s, 30, 5, u"B"_s}};
    // The same four numbers in both halls, including the last seat, 30. That leaves 26 + 26 = 52
    // seats for 20 + 18 + 14 = 52 students, so every usable seat is needed.
    const QList<int> outOfUse = {2, 5, 17, 30};
    for (bool neighbourRule : {false, true}) {
        SCOPED_TRACE(neighbourRule ? "neighbour rule" : "plain run");
        // A new store for each pass, so the seats of the first run do not mix with those of the
        // second.
        TempStore db;
        const QList<WizardClass> classes = makeSchool(db, {20, 18, 14}, halls);
        for (const HallShape &h : halls) {
            for (int seat : outOfUse)
                korvel::rooms::setDeskOutOfUse(db.store(), h.place, seat, true);
        }
        const Outcome run = runWizardWith(db, classes, halls, neighbourRule, false);
        ASSERT_TRUE(run.done) << run.messages.join(u'\n').toStdString();
        const auto seats = seatsByHall(db);
        // All 52 are seated; without this check, a run that left students out could pass the one
        // below.
        EXPECT_EQ(seats[u"Salon 1"_s].size() + seats[u"Salon 2"_s].size(), 52);
        for (const QList<int> &taken : seats) {
            for (int seat : outOfUse)
                EXPECT_FALSE(taken.contains(seat)) << seat;
        }
    }
}

TEST(UsableSeatsRun, TheWizardCountsOnlyUsableSeats)
{
    const QList<HallShape> halls = {{u"Salon 1"_s, 30, 6, u"A"_s}};
    TempStore db;
    // 29 students fit the 30 seats of the hall but not the 28 left after two desks are taken out.
    const QList<WizardClass> classes = makeSchool(db, {15, 14}, halls);
    korvel::rooms::setDeskOutOfUse(db.store(), u"Salon 1"_s, 4, true);
    korvel::rooms::setDeskOutOfUse(db.store(), u"Salon 1"_s, 9, true);
    const Outcome run = runWizardWith(db, classes, halls, false, false);
    EXPECT_FALSE(run.done);
    EXPECT_EQ(run.messages,
        QStringList{u"Girecek Öğrenci Sayısı Salon Kapasitesinden Fazla Lütfen Salon Ekleyin\n"
                    "Kullanılmayan sıralar ve \"Bir Boş Bir Dolu\" ile seçili salonlarda 30 açık "
                    "yerden 28 tanesi kullanılabilir."_s});
    // A refused run writes no seating at all.
    EXPECT_EQ(db.count(u"tablo"_s), 0);
}

TEST(UsableSeatsRun, EveryOtherSeatGivesNoDeskMatesAndAtMostHalfOfEachHall)
{
    const QList<HallShape> halls
        = {{u"Salon 1"_s, 30, 6, u"A"_s}, {u"Salon 2"_s, 29, 5, u"B"_s}, {u"Salon 3"_s, 24, 4, u"A"_s}};
    for (bool neighbourRule : {false, true}) {
        SCOPED_TRACE(neighbourRule ? "neighbour rule" : "plain run");
        TempStore db;
        // The halls give at most 15 + 14 + 12 = 41 seats at this spacing, enough for the 38
        // students.
        const QList<WizardClass> classes = makeSchool(db, {14, 12, 12}, halls);
        korvel::rooms::setDeskOutOfUse(db.store(), u"Salon 1"_s, 1, true);
        const Outcome run = runWizardWith(db, classes, halls, neighbourRule, true);
        ASSERT_TRUE(run.done) << run.messages.join(u'\n').toStdString();
        const auto seats = seatsByHall(db);
        for (const HallShape &h : halls) {
            SCOPED_TRACE(h.place.toStdString());
            // Integer division rounds an odd hall down: 29 seats allow 14.
            EXPECT_LE(seats[h.place].size(), h.capacity / 2);
            EXPECT_EQ(deskMatePairs(h, seats[h.place]), 0);
        }
        // Seat 1 is out of use, yet the hall still seats 15, one for each desk of two: the first
        // desk gives its other seat instead.
        EXPECT_EQ(seats[u"Salon 1"_s].size(), 15);
        EXPECT_FALSE(seats[u"Salon 1"_s].contains(1));
        EXPECT_EQ(run.messages.size(), 1);
        EXPECT_FALSE(run.messages.last().contains(u"yan yana oturan"_s)) << run.messages.last().toStdString();
    }
}

TEST(UsableSeatsRun, EveryOtherSeatRefusesMoreStudentsThanHalfTheHalls)
{
    const QList<HallShape> halls = {{u"Salon 1"_s, 30, 6, u"A"_s}};
    TempStore db;
    // 16 students against the 15 usable seats of 30.
    const QList<WizardClass> classes = makeSchool(db, {8, 8}, halls);
    const Outcome run = runWizardWith(db, classes, halls, false, true);
    EXPECT_FALSE(run.done);
    // value(0) gives an empty text when there is no message, so the check fails instead of reading
    // past the list.
    EXPECT_TRUE(run.messages.value(0).endsWith(u"30 açık yerden 15 tanesi kullanılabilir."_s));
}

TEST(UsableSeatsRun, TheClassicRunSkipsTheDesksOutOfUseOfAHallOfTheRoomsName)
{
    TempStore db;
    for (qint64 no : {101, 102, 103})
        db.addStudent(u"9/A"_s, no);
    for (qint64 no : {201, 202})
        db.addStudent(u"10/A"_s, no);
    korvel::rooms::insertHall(db.store(), {1, u"9/A"_s, {}, {}, 30, u"A"_s, 6});
    korvel::rooms::setDeskOutOfUse(db.store(), u"9/A"_s, 2, true);
    korvel::rooms::setDeskOutOfUse(db.store(), u"9/A"_s, 3, true);

    // Room 9/A has 4 seats in the plan although the hall of that name has 30. The plan's figure
    // sets the size, and the hall adds which desks are out of use.
    ClassicPlan plan{{{u"9/A"_s, 3, 4}, {u"10/A"_s, 2, 30}}, {u"9/A"_s, u"10/A"_s}, exam};
    const ClassicRun run(db.store(), plan, [next = 0]() mutable { return next++; });
    ASSERT_EQ(run.refusal(), QString());
    run.write(db.store());
    const auto seats = seatsByHall(db);
    // Of seats 1 to 4, 2 and 3 are out, so two students sit here and the other three go on to
    // 10/A, which has no stored hall and loses no seat.
    EXPECT_EQ(seats[u"9/A"_s], (QList<int>{1, 4}));
    EXPECT_EQ(seats[u"10/A"_s], (QList<int>{1, 2, 3}));

    // A new name keeps the rows of the later run apart from those already written, and the query
    // below filters by it.
    plan.name = u"İkinci Sınav"_s;
    plan.rooms = {u"9/A"_s};
    // Six seats less two leave 4 for 5 students, so the run is refused with 9/A as its only room.
    plan.classes[0].capacity = 6;
    const ClassicRun tooSmall(db.store(), plan, [] { return 0; });
    EXPECT_EQ(tooSmall.refusal(), u"Dağıtılacak Öğrenci Sayısı Toplam Sınıf Kapasitesinden Büyük"_s);

    // Both rooms are needed again: at this spacing 9/A holds only three of the five students.
    plan.spacing = korvel::rooms::SeatSpacing::EveryOtherSeat;
    plan.rooms = {u"9/A"_s, u"10/A"_s};
    const ClassicRun spaced(db.store(), plan, [next = 0]() mutable { return next++; });
    ASSERT_EQ(spaced.refusal(), QString());
    spaced.write(db.store());
    const auto rows
        = db.store().query(u"select salon, yer_no from tablo where dagitim_adi = ? order by dagitim_no"_s, {plan.name});
    QStringList placed;
    // No two seats taken in a room follow each other: in 9/A seat 5 stays free beside 4, and in
    // 10/A seat 2 between 1 and 3.
    for (int r = 0; r < rows.recordCount(); ++r)
        placed << rows.textAt(r, 0) + u' ' + rows.textAt(r, 1);
    // Room 9/A: six seats less 2 and 3, then every other: 1, 4, 6.
    EXPECT_EQ(placed, (QStringList{u"9/A 1"_s, u"9/A 4"_s, u"9/A 6"_s, u"10/A 1"_s, u"10/A 3"_s}));
}

} // namespace
