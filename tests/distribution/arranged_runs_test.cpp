/*
 * Seats one small school with the classic run and with several kinds of wizard run, and checks
 * from the stored rows that students with special arrangements got the seats they need. The
 * fixture fills a fresh store with halls and students, the tests save arrangements and start runs
 * through wizard() or classic(), and the check helpers read the result back by distribution name.
 * Arrangements must be saved before the run that should honour them. Several runs share one store
 * within a test, so each needs its own name. Further tests cover a make-up exam, a need that
 * cannot be met, and pairs that must not sit side by side.
 */
#include "TempStore.h"
#include "distribution/ClassicRun.h"
#include "distribution/NeighbourAudit.h"
#include "distribution/WizardRun.h"
#include "registry/StudentArrangements.h"
#include "rooms/HallLayout.h"
#include "rooms/HallNeeds.h"
#include "rooms/Halls.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::distribution;
using korvel::registry::StudentArrangement;

namespace {

// Hands out 9999, 9998, 9997 and so on in place of chance. Each call makes a new counter, so every
// run that takes its own source starts from 9999 and two runs differ only by their requests.
RankSource fallingRanks()
{
    return [next = 9999]() mutable { return next--; };
}

// Four classes whose classrooms are also the exam halls, so that the
// classic run and the wizard seat one school: 9/A's room is on the ground
// floor, 10/A's records its door, 12/A's room is kept for arranged students.
struct SchoolHall
{
    QString place;
    QString floor;
    int capacity;
    korvel::rooms::HallNeeds needs;
};
// The order counts: SetUp numbers the halls 1 to 4 from it, wizardHalls() repeats those numbers,
// and expectRunChecks() expects the seating to run through the halls in this order.
const QList<SchoolHall> school = {
    {u"9/A"_s, u"Zemin Kat"_s, 20, {}},
    {u"10/A"_s, u"1. Kat"_s, 20, {u"Ön Sağ"_s, false, QString()}},
    {u"11/A"_s, u"2. Kat"_s, 20, {}},
    {u"12/A"_s, u"2. Kat"_s, 8, {QString(), true, u"ek süre"_s}},
};
// 24 students in all. The sizes also fix which student numbers exist, so the literals in the tests
// depend on them: 9/A holds 101 to 108, 12/A only 401 and 402.
const QList<std::pair<QString, int>> classSizes = {{u"9/A"_s, 8}, {u"10/A"_s, 8}, {u"11/A"_s, 6}, {u"12/A"_s, 2}};

StudentArrangement arrangementOf(qint64 studentNumber)
{
    StudentArrangement arrangement;
    arrangement.studentNumber = studentNumber;
    return arrangement;
}

// The number before the slash picks the hundred: "9/A" gives (9 - 8) * 100 + 1 = 101 and "12/A"
// gives 401. The name has to start with a plain number followed by a slash.
qint64 firstNumber(const QString &className)
{
    return (className.split(u'/').first().toLongLong() - 8) * 100 + 1;
}

// One seat as stored.
struct Stored
{
    QString hall;
    int seat = 0;
    QString className;
};

// A need and what its seat must be.
struct NeedCase
{
    const char *need;
    qint64 student;
    StudentArrangement arrangement;
    // Judges a single stored seat, so a need that depends on where another student sits cannot be
    // put this way.
    std::function<bool(const Stored &)> met;
};

// GoogleTest builds a new fixture object for each test, so every test starts with its own store
// and an empty message list.
class ArrangedRunsTest : public ::testing::Test
{
protected:
    // Fills the store with the halls, their needs and the students, but no arrangements; a test
    // that wants those saves them itself.
    void SetUp() override
    {
        qint64 hallNo = 1;
        for (const SchoolHall &hall : school) {
            korvel::rooms::insertHall(store(), {hallNo++, hall.place, hall.floor, u"A"_s, hall.capacity, u"A"_s, 4});
            korvel::rooms::saveHallNeeds(store(), hall.place, hall.needs);
        }
        for (const auto &[className, size] : classSizes) {
            for (int i = 0; i < size; ++i)
                db.addStudent(className, firstNumber(className) + i, u"Ad%1"_s.arg(firstNumber(className) + i));
        }
    }

    korvel::store::Store &store() { return db.store(); }

    // The single-seat needs, each with the student who has it. Most point away from the student's
    // own classroom, so an ordinary seating would hardly meet them by luck: 101 of 9/A must sit in
    // 11/A, and 203 of 10/A in the front row of 9/A.
    static QList<NeedCase> needs()
    {
        // Builds the layout with the same 4 and desk type A that SetUp stores for each hall; if
        // the two differ, the row and door checks look at the wrong desks. The place must be one
        // of the school's halls, as the search result is dereferenced at once.
        auto layoutOf = [](const QString &place) {
            const SchoolHall hall = *std::find_if(
                school.cbegin(), school.cend(), [&place](const SchoolHall &s) { return s.place == place; });
            return korvel::rooms::DeskLayout(hall.capacity, 4, korvel::rooms::DeskType::A);
        };
        StudentArrangement hall = arrangementOf(101);
        hall.hall = u"11/A"_s;
        StudentArrangement ground = arrangementOf(102);
        ground.groundFloor = true;
        StudentArrangement front = arrangementOf(201);
        front.frontRow = true;
        StudentArrangement door = arrangementOf(202);
        door.nearDoor = true;
        StudentArrangement own = arrangementOf(301);
        own.ownHall = true;
        StudentArrangement groundFront = arrangementOf(203);
        groundFront.groundFloor = true;
        groundFront.frontRow = true;
        return {
            {"salon", 101, hall, [](const Stored &s) { return s.hall == u"11/A"_s; }},
            {"zemin kat", 102, ground, [](const Stored &s) { return s.hall == u"9/A"_s; }},
            {"ön sıra", 201, front, [layoutOf](const Stored &s) { return layoutOf(s.hall).place(s.seat).row == 1; }},
            {"kapıya yakın", 202, door,
                [layoutOf](const Stored &s) {
                    // 10/A is the only hall with a recorded door, so the need fixes the hall as
                    // well as the seats. The door text must match the one in school.
                    return s.hall == u"10/A"_s
                        && korvel::rooms::nearDoorSeats(layoutOf(s.hall), u"Ön Sağ"_s).contains(s.seat);
                }},
            {"ayrı salon", 301, own, [](const Stored &s) { return s.hall == u"12/A"_s; }},
            {"zemin kat ve ön sıra", 203, groundFront,
                [layoutOf](const Stored &s) { return s.hall == u"9/A"_s && layoutOf(s.hall).place(s.seat).row == 1; }},
        };
    }

    // Saves the needs() cases and two arrangements that are checked apart from them. 401 also asks
    // for the kept hall, so 12/A must take two such students, and 103 must stay away from 204 of
    // another class and 104 of its own.
    void storeNeeds()
    {
        for (const NeedCase &c : needs())
            korvel::registry::saveArrangement(store(), c.arrangement);
        StudentArrangement ownToo = arrangementOf(401);
        ownToo.ownHall = true;
        korvel::registry::saveArrangement(store(), ownToo);
        StudentArrangement apart = arrangementOf(103);
        apart.apartFrom = {204, 104};
        korvel::registry::saveArrangement(store(), apart);
    }

    // Reads one distribution back, keyed by student number. A student stored twice fails the test
    // here, and the later row replaces the earlier one in the result.
    QHash<qint64, Stored> seated(const QString &name)
    {
        const korvel::store::Rows rows
            = store().query(u"select ogr_no, salon, yer_no, sinif from tablo where dagitim_adi = ?"_s, {name});
        QHash<qint64, Stored> byStudent;
        for (int r = 0; r < rows.recordCount(); ++r) {
            EXPECT_FALSE(byStudent.contains(rows.at(r, 0).toLongLong())) << "seated twice";
            byStudent.insert(
                rows.at(r, 0).toLongLong(), {rows.textAt(r, 1), int(rows.at(r, 2).toInt()), rows.textAt(r, 3)});
        }
        return byStudent;
    }

    // The checks every run keeps: each student once, each desk once, numbered
    // on in hall and seat order.
    void expectRunChecks(const QString &name, bool seatIsOrder)
    {
        // Sorted by dagitim_no, so row r must carry the number r + 1; a gap or a repeat shows up
        // as a mismatch.
        const korvel::store::Rows rows = store().query(
            u"select salon, yer_no, sira_no, dagitim_no from tablo where dagitim_adi = ? order by dagitim_no"_s,
            {name});
        int total = 0;
        for (const auto &[className, size] : classSizes)
            total += size;
        ASSERT_EQ(rows.recordCount(), total);
        QSet<QString> desks;
        QStringList hallOrder;
        for (const SchoolHall &hall : school)
            hallOrder << hall.place;
        // Lower than any seat in a listed hall. Pairs compare the hall's index first and the seat
        // second, so seat 20 of the first hall comes before seat 1 of the second.
        std::pair<qsizetype, qint64> last{-1, 0};
        for (int r = 0; r < rows.recordCount(); ++r) {
            EXPECT_EQ(rows.numberAt(r, u"dagitim_no"_s), r + 1);
            // Asked only of wizard runs; the classic run is checked without it.
            if (seatIsOrder) {
                EXPECT_EQ(rows.numberAt(r, u"sira_no"_s), rows.numberAt(r, u"yer_no"_s));
            }
            // A desk given twice yields the same text and enters the set once, which leaves the
            // set smaller than the number of students.
            desks.insert(rows.textAt(r, 0) + u' ' + rows.textAt(r, 1));
            const std::pair<qsizetype, qint64> at{hallOrder.indexOf(rows.textAt(r, 0)), rows.numberAt(r, u"yer_no"_s)};
            EXPECT_LT(last, at) << "in hall and seat order";
            last = at;
        }
        EXPECT_EQ(desks.size(), total) << "a desk given twice";
    }

    void expectNeedsMet(const QString &name)
    {
        // Being const, the hash returns a default seat for a missing student instead of adding
        // one, so a missing 401 fails the hall check below.
        const QHash<qint64, Stored> at = seated(name);
        for (const NeedCase &c : needs()) {
            SCOPED_TRACE(c.need);
            ASSERT_TRUE(at.contains(c.student));
            EXPECT_TRUE(c.met(at[c.student])) << at[c.student].hall.toStdString() << " " << at[c.student].seat;
        }
        EXPECT_EQ(at[401].hall, u"12/A"_s);
        // The other direction: nobody else may use the kept hall. Even 402, whose own classroom it
        // is, has to sit elsewhere.
        for (auto it = at.cbegin(); it != at.cend(); ++it) {
            if (it->hall == u"12/A"_s) {
                EXPECT_TRUE(it.key() == 301 || it.key() == 401) << it.key() << " sits in the kept hall";
            }
        }
        for (qint64 other : {204, 104})
            EXPECT_FALSE(besides(at[103], at[other])) << "103 beside " << other;
    }

    // True when the two seats form one of the pairs neighbourPairs() lists for their hall,
    // whatever its kind. Both orders are compared, so the caller need not know which seat the pair
    // names first.
    bool besides(const Stored &a, const Stored &b)
    {
        if (a.hall != b.hall)
            return false;
        const auto hall = korvel::rooms::findHall(store(), a.hall);
        for (const NeighbourPair &pair : neighbourPairs(*korvel::rooms::hallLayout(*hall))) {
            if ((pair.first == a.seat && pair.second == b.seat) || (pair.first == b.seat && pair.second == a.seat))
                return true;
        }
        return false;
    }

    // Same-level desk-mates over the run's halls.
    int sameLevelDeskMates(const QString &name)
    {
        int count = 0;
        for (const SchoolHall &hall : school) {
            const korvel::store::Rows rows = store().query(
                u"select yer_no, sinif, ogr_adi from tablo where dagitim_adi = ? and salon = ?"_s, {name, hall.place});
            // One entry per seat, with seat 1 at index 0. Seats that no row fills keep an empty
            // level.
            QStringList levels(hall.capacity);
            for (int r = 0; r < rows.recordCount(); ++r)
                levels[rows.at(r, 0).toInt() - 1] = auditedLevel(rows.textAt(r, 1), rows.textAt(r, 2));
            count += auditHall(*korvel::rooms::hallLayout(*korvel::rooms::findHall(store(), hall.place)), levels)
                         .sameLevelOf(NeighbourKind::DeskMate);
        }
        return count;
    }

    // Splits "9/A" into level and branch. The size goes in twice because the whole class sits the
    // exam; the make-up test gives 8 and 2 for a class with two students listed.
    static QList<WizardClass> wizardClasses()
    {
        QList<WizardClass> classes;
        for (const auto &[className, size] : classSizes)
            classes.append({className.split(u'/').first(), className.split(u'/').last(), size, size});
        return classes;
    }
    static QList<WizardHall> wizardHalls()
    {
        QList<WizardHall> halls;
        for (int h = 0; h < school.size(); ++h)
            halls.append({QString::number(h + 1), school[h].place, school[h].capacity, school[h].capacity});
        return halls;
    }

    // Runs the wizard with a fresh rank source and collects its messages, so messages.last()
    // belongs to the latest run that reported. The result is empty when the run is refused.
    std::optional<QList<WizardClass>> wizard(WizardRequest request)
    {
        WizardHooks hooks;
        hooks.message = [this](const QString &text) { messages << text; };
        return runWizard(store(), request, fallingRanks(), hooks);
    }

    // Returns the refusal, so an empty text means the seating was written. The constructor already
    // works out the seating, and write() is called only when it found nothing to refuse. The
    // capacities 8 and 20 repeat those in school.
    QString classic(const QString &name, bool nearest = false)
    {
        ClassicPlan plan;
        for (const auto &[className, size] : classSizes)
            plan.classes.append({className, size, className == u"12/A"_s ? 8 : 20});
        for (const auto &[className, size] : classSizes)
            plan.rooms << className;
        plan.name = name;
        const ClassicRun run(store(), plan, fallingRanks(), nearest);
        if (run.refusal().isEmpty())
            run.write(store());
        messages << run.nearest();
        return run.refusal();
    }

    korvel::testing::TempStore db;
    QStringList messages;
};

} // namespace

TEST_F(ArrangedRunsTest, EveryRunKindMeetsEveryNeedAndKeepsItsOwnChecks)
{
    storeNeeds();
    const QString classicName = u"Klasik Sınav"_s;
    ASSERT_EQ(classic(classicName), QString());
    expectRunChecks(classicName, false);
    expectNeedsMet(classicName);

    struct Kind
    {
        const char *kind;
        QString name;
        std::function<void(WizardRequest &)> set;
    };
    // The order matters: the last kind names "Sihirbaz" as its earlier distribution, which the
    // first kind has to have stored by then.
    const QList<Kind> kinds = {
        {"wizard", u"Sihirbaz"_s, [](WizardRequest &) {}},
        {"wizard, new method", u"Yeni Yöntem"_s, [](WizardRequest &r) { r.newMethod = true; }},
        {"neighbour rule", u"Komşu Kuralı"_s, [](WizardRequest &r) { r.neighbourRule = true; }},
        {"neighbour rule, away from the wizard's", u"Farklı Yer"_s,
            [](WizardRequest &r) {
                r.neighbourRule = true;
                r.earlierDistribution = u"Sihirbaz"_s;
            }},
    };
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.kind);
        WizardRequest request{wizardClasses(), wizardHalls(), kind.name};
        kind.set(request);
        ASSERT_TRUE(wizard(request)) << messages.join(u'\n').toStdString();
        // The new method is left out of the numbering and desk checks but must still meet every
        // need.
        if (!request.newMethod)
            expectRunChecks(kind.name, true);
        expectNeedsMet(kind.name);
        if (request.neighbourRule) {
            EXPECT_EQ(sameLevelDeskMates(kind.name), 0);
        }
        EXPECT_TRUE(messages.last().startsWith(u"Dağıtım İşlemi Bitti"_s));
        // This phrase reports students put in the nearest seat instead, so its absence shows that
        // no need was given up.
        EXPECT_FALSE(messages.last().contains(u"en yakın yere"_s));
    }
}

TEST_F(ArrangedRunsTest, AMakeUpExamSeatsItsArrangedStudentsFirst)
{
    storeNeeds();
    WizardRequest request{
        {{u"9"_s, u"A"_s, 8, 2}, {u"10"_s, u"A"_s, 8, 2}, {u"12"_s, u"A"_s, 2, 1}}, wizardHalls(), u"Telafi"_s};
    // The lists match the last number given for each class above: two, two and one student, five
    // in all. Arrangements of students not listed, such as 101, are in the store too.
    request.onlyStudents = {{u"9/A"_s, {102, 105}}, {u"10/A"_s, {201, 206}}, {u"12/A"_s, {401}}};
    ASSERT_TRUE(wizard(request)) << messages.join(u'\n').toStdString();
    const QHash<qint64, Stored> at = seated(u"Telafi"_s);
    EXPECT_EQ(at.size(), 5);
    EXPECT_EQ(at[102].hall, u"9/A"_s);
    EXPECT_EQ(at[401].hall, u"12/A"_s);
    // One layout serves for whichever hall 201 gets, since all halls but the kept 12/A have 20
    // seats.
    const korvel::rooms::DeskLayout layout(20, 4, korvel::rooms::DeskType::A);
    EXPECT_EQ(layout.place(at[201].seat).row, 1);
}

TEST_F(ArrangedRunsTest, ANeedThatCannotBeMetStopsTheRunWithNothingWrittenUnlessTheNearestSeatIsAllowed)
{
    // Only this arrangement is saved, so the refusal names 102 alone. The halls left still have 48
    // seats for 24 students, which rules out lack of room as the cause.
    StudentArrangement ground = arrangementOf(102);
    ground.groundFloor = true;
    korvel::registry::saveArrangement(store(), ground);
    QList<WizardHall> upstairs = wizardHalls();
    upstairs.removeFirst(); // the ground-floor hall is not chosen
    QList<WizardClass> classes = wizardClasses();
    const QString refusal = u"Özel düzenleme karşılanamıyor: 102 Ad102 SOYAD (9/A), \"zemin kat\": uygun "
                            "salonların hiçbiri zemin katta değil.\nHiçbir kayıt yapılmadı. En yakın yerle dağıtmak "
                            "için \"Yakın Olan En İyi Yer\" seçeneğini işaretleyin."_s;

    EXPECT_FALSE(wizard({classes, upstairs, u"Üst Kat"_s}));
    EXPECT_EQ(messages.value(0), refusal);
    // A refused run must leave no seating rows and no marks on the students either.
    EXPECT_EQ(db.count(u"tablo"_s), 0);
    EXPECT_EQ(store().query(u"select count(*) from ogrenciler where islem = true or derecesi <> 0"_s).number(0), 0);

    // The classic run must refuse in the same words. Its one room has 20 seats for 16 students, so
    // again only the need stands in the way, and the refusal is there without write() being
    // called.
    ClassicPlan plan{{{u"10/A"_s, 8, 20}, {u"9/A"_s, 8, 20}}, {u"10/A"_s}, u"Klasik Üst"_s};
    const ClassicRun refused(store(), plan, fallingRanks());
    EXPECT_EQ(refused.refusal(), refusal);

    // Drops the refusal, so the text checked below can only come from the next run.
    messages.clear();
    WizardRequest nearest{classes, upstairs, u"En Yakın"_s};
    nearest.nearestAllowed = true;
    ASSERT_TRUE(wizard(nearest));
    EXPECT_TRUE(messages.last().contains(u"Özel düzenlemesi karşılanamayan öğrenciler en yakın yere oturtuldu:\n"
                                         "102 Ad102 SOYAD (9/A), \"zemin kat\" (uygun salonların hiçbiri zemin "
                                         "katta değil): 10/A salonu, 1 numaralı yer"_s))
        << messages.last().toStdString();
}

TEST_F(ArrangedRunsTest, NeverBesideHoldsUnderTheNeighbourRuleAndRotation)
{
    // Without the arrangement the neighbour rule seats these two side by side.
    WizardRequest first{wizardClasses(), wizardHalls(), u"Birinci"_s};
    first.neighbourRule = true;
    ASSERT_TRUE(wizard(first));
    WizardRequest second = first;
    second.name = u"İkinci"_s;
    second.earlierDistribution = u"Birinci"_s;
    ASSERT_TRUE(wizard(second));
    QHash<qint64, Stored> at = seated(u"İkinci"_s);
    std::optional<std::pair<qint64, qint64>> pair;
    // Takes the first neighbours it meets. The key comparison skips a student paired with himself
    // and looks at each pair once. QHash has no fixed order, so the pair may differ from one
    // execution to the next.
    for (auto a = at.cbegin(); a != at.cend() && !pair; ++a) {
        for (auto b = at.cbegin(); b != at.cend() && !pair; ++b) {
            if (a.key() < b.key() && besides(*a, *b))
                pair = std::pair(a.key(), b.key());
        }
    }
    // Without such a pair there is nothing to separate, and the lines below dereference it.
    ASSERT_TRUE(pair);
    StudentArrangement apart = arrangementOf(pair->first);
    apart.apartFrom = {pair->second};
    korvel::registry::saveArrangement(store(), apart);

    // A copy of the second request, earlier distribution included, so only the new arrangement can
    // make the seating differ.
    WizardRequest third = second;
    third.name = u"Üçüncü"_s;
    ASSERT_TRUE(wizard(third)) << messages.join(u'\n').toStdString();
    at = seated(u"Üçüncü"_s);
    EXPECT_FALSE(besides(at[pair->first], at[pair->second]));
    // Keeping the pair apart must not change the number of desk-mates of the same level.
    EXPECT_EQ(sameLevelDeskMates(u"Üçüncü"_s), sameLevelDeskMates(u"İkinci"_s));
    EXPECT_TRUE(messages.last().contains(u"Birinci"_s)) << "the rotation lines stay";
}
