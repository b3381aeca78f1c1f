/*
 * Checks the duty planner and the audit of its plans, on schools built from seeded numbers and on
 * tiny weeks written by hand. makeSchool() gives the input, planDuties() turns it into duties and
 * shortfalls, and the counting helpers recount the result from the same input. auditDuties() then
 * judges the duties separately, and its verdict has to agree. The replanning cases feed an earlier
 * plan back as stored duties and compare the two plans. Duties point to a teacher by id and to a
 * sitting by its key, the date and the hour joined by a space.
 */
#include "QStringPrinter.h"
#include "invigilation/Duties.h"
#include "invigilation/DutyAudit.h"

#include <QHash>
#include <QSet>
#include <gtest/gtest.h>
#include <random>

using namespace Qt::StringLiterals;
using namespace korvel::invigilation;

namespace {

// A school's week made from a few numbers; the draws are seeded, so each case is fixed.
struct SchoolCase
{
    const char *name;
    int teachers;
    int sittings;
    int halls;
    int offPercent; // chance that a teacher cannot take a sitting
    // The first teachers in the list are the exempt ones: with 4, ids 1 to 4.
    int exempt;
    int limit; // every third teacher's limit; 0: none
    bool ownBranch;
    bool meetable; // whether every hall can be filled
};

// Sittings and teachers both walk through this list by index modulo its size, so teacher t shares
// a lesson with sitting s when t and s leave the same remainder by 6.
const QStringList lessons
    = {u"Matematik"_s, u"Fizik"_s, u"Kimya"_s, u"Biyoloji"_s, u"Tarih"_s, u"Türk Dili ve Edebiyatı"_s};

// The draws are taken in a fixed order, all halls first and then the teachers, so an added or
// moved draw changes every school after that point. The generator is reduced with % and not with a
// standard distribution, whose results may differ between library implementations.
PlanInput makeSchool(const SchoolCase &c, unsigned seed)
{
    std::mt19937 draw(seed);
    PlanInput input;
    input.rules.avoidOwnBranch = c.ownBranch;
    for (int s = 0; s < c.sittings; ++s) {
        // Four sittings a day, at the odd lessons 1, 3, 5 and 7. Sitting 5, for example, falls on
        // 12.01.2027 (11 + 5 / 4) at "3. Ders" (1 + 5 % 4 * 2).
        PlanSitting sitting{u"%1.01.2027"_s.arg(11 + s / 4, 2, 10, QChar(u'0')), u"%1. Ders"_s.arg(1 + s % 4 * 2),
            {lessons[s % lessons.size()]}, {}, {}};
        for (int h = 0; h < c.halls; ++h) {
            // From 20 to 59 students, so halls fall on both sides of the 40 given to
            // invigilatorsNeeded().
            const int seated = 20 + int(draw() % 40);
            sitting.halls.append({u"Salon %1"_s.arg(h + 1), seated, invigilatorsNeeded(seated, 40, 0)});
        }
        input.sittings.append(sitting);
    }
    for (int t = 0; t < c.teachers; ++t) {
        Teacher teacher{t + 1, u"Öğretmen %1"_s.arg(t + 1), lessons[t % lessons.size()], 0, t < c.exempt, {}};
        if (c.limit > 0 && t % 3 == 0)
            teacher.dutyLimit = c.limit;
        for (const PlanSitting &s : input.sittings) {
            // One draw for each teacher and sitting, even at 0 percent, where no draw can be below
            // the limit.
            if (int(draw() % 100) < c.offPercent)
                teacher.unavailable.append({s.date, s.hour});
        }
        // Teachers 7, 14, 21 and so on. This applies to each school with at least seven teachers,
        // whatever its offPercent; the empty hour stands for the whole day.
        if (t % 7 == 6)
            teacher.unavailable.append({input.sittings.first().date, {}}); // the whole first day
        input.teachers.append(teacher);
    }
    return input;
}

// Counted here from the plain data, not through the planner's own checks.
int clashCount(const PlanInput &input, const QList<Duty> &duties)
{
    // The hashes hold pointers into input, which must stay unchanged while they are in use.
    QHash<int, const Teacher *> teachers;
    for (const Teacher &t : input.teachers)
        teachers.insert(t.id, &t);
    QHash<QString, const PlanSitting *> sittings;
    for (const PlanSitting &s : input.sittings)
        sittings.insert(s.key(), &s);
    int clashes = 0;
    QSet<std::pair<QString, int>> seen;
    QHash<int, int> counts;
    for (const Duty &d : duties) {
        // Each duty must name a teacher and a sitting of the input, because the pointers found
        // here are dereferenced without a check.
        const Teacher &t = *teachers.value(d.teacher);
        const PlanSitting &s = *sittings.value(d.sitting);
        if (seen.contains({d.sitting, d.teacher}))
            ++clashes; // twice in one sitting
        seen.insert({d.sitting, d.teacher});
        for (const Unavailable &u : t.unavailable) {
            // An entry with an empty hour bars every sitting of that date, one with an hour only
            // the sitting at that hour.
            if (u.date == s.date && (u.hour.isEmpty() || u.hour == s.hour))
                ++clashes;
        }
        if (t.exempt)
            ++clashes;
        if (input.rules.avoidOwnBranch && s.lessons.contains(t.branch))
            ++clashes;
        ++counts[d.teacher];
    }
    for (const Teacher &t : input.teachers) {
        // Going over the limit counts once for a teacher, however many duties are too many. A
        // limit of 0 means none.
        if (t.dutyLimit > 0 && counts.value(t.id) > t.dutyLimit)
            ++clashes;
    }
    return clashes;
}

int missingCount(const PlanInput &input, const QList<Duty> &duties)
{
    QHash<std::pair<QString, QString>, int> inHall;
    for (const Duty &d : duties)
        ++inHall[{d.sitting, d.hall}];
    int missing = 0;
    for (const PlanSitting &s : input.sittings) {
        // Cut off at 0 for each hall, so a surplus in one cannot hide a gap in another: halls
        // needing 2 and 1 that have 3 and 0 are missing 1, not 0.
        for (const PlanHall &h : s.halls)
            missing += std::max(0, h.needed - inHall.value({s.key(), h.name}));
    }
    return missing;
}

// Among teachers free for the same sittings and without a limit, the largest
// count less the smallest.
int worstSpread(const PlanInput &input, const QList<Duty> &duties)
{
    QHash<int, int> counts;
    for (const Duty &d : duties)
        ++counts[d.teacher];
    QHash<QString, std::pair<int, int>> byFreedom;
    for (const Teacher &t : input.teachers) {
        // These teachers may rightly have fewer duties than the rest, so they would make a fair
        // plan look uneven.
        if (t.exempt || t.dutyLimit > 0)
            continue;
        // One character for each sitting, such as "1101" for a teacher barred only from the third
        // of four. Only teachers with the same string are compared, since the others did not have
        // the same choice of sittings.
        QString freedom;
        for (const PlanSitting &s : input.sittings)
            freedom += barFrom(t, s, input.rules) == Bar::None ? u'1' : u'0';
        auto [it, fresh] = std::pair{byFreedom.find(freedom), !byFreedom.contains(freedom)};
        // Gives 0 for a teacher without duties, so somebody left idle pulls the smallest count
        // down.
        const int c = counts.value(t.id);
        if (fresh)
            byFreedom.insert(freedom, {c, c});
        else
            *it = {std::min(it->first, c), std::max(it->second, c)};
    }
    int worst = 0;
    for (const auto &[low, high] : byFreedom)
        worst = std::max(worst, high - low);
    return worst;
}

// The last column is an expectation written by hand for the seed the table test uses, so it has to
// be checked again when the seed or the draws change. In the last two schools enough unlimited,
// non-exempt teachers exist to give each hall one invigilator (five for 5 halls, four for 4), so
// it is the halls needing more than one that cannot all be filled.
const SchoolCase schools[] = {
    // name, teachers, sittings, halls, off %, exempt, limit, own branch, meetable
    {"small school, two invigilators in crowded halls", 8, 3, 2, 0, 0, 0, false, true},
    {"busy week with unavailable teachers and exempt ones", 60, 12, 14, 20, 4, 0, false, true},
    {"limits on every third teacher", 40, 10, 8, 10, 0, 3, false, true},
    {"own lesson never invigilated", 45, 12, 10, 10, 2, 0, true, true},
    {"more halls than teachers in a sitting", 6, 4, 5, 0, 1, 0, false, false},
    {"too few teachers for the week, some limited", 7, 8, 4, 0, 0, 2, false, false},
};

class SchoolTable : public ::testing::TestWithParam<SchoolCase>
{
};

TEST_P(SchoolTable, NoClashEveryHallFilledOrNamedAndCountsEven)
{
    const SchoolCase c = GetParam();
    const PlanInput input = makeSchool(c, 7);
    const PlanResult plan = planDuties(input);

    EXPECT_EQ(clashCount(input, plan.duties), 0) << c.name;
    EXPECT_EQ(plan.isComplete(), c.meetable) << c.name;
    int named = 0;
    for (const Shortfall &s : plan.shortfalls) {
        named += s.missing;
        EXPECT_FALSE(s.reason.isEmpty());
        EXPECT_TRUE(shortfallText(s).contains(s.hall)) << shortfallText(s).toStdString();
    }
    // Compares the planner's own report with the independent count, so a hall left short without a
    // word fails even where the week cannot be filled.
    EXPECT_EQ(named, missingCount(input, plan.duties)) << "every hall short is named, by as many as it lacks";
    if (c.meetable) {
        // An even spread is asked for only where every hall can be filled.
        EXPECT_LE(worstSpread(input, plan.duties), 1) << c.name;
    }
    // The audit sees the duties but not the planner's shortfalls, so it has to find unfilled halls
    // itself.
    const DutyAudit audit = auditDuties(input.sittings, input.teachers, plan.duties, input.rules);
    EXPECT_EQ(audit.sound(), c.meetable) << auditText(audit).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Invigilation, SchoolTable, ::testing::ValuesIn(schools));

TEST(Invigilation, AShortSittingSaysWhichHallLacksHowManyAndWhy)
{
    PlanInput input;
    input.sittings = {{u"11.01.2027"_s, u"3. Ders"_s, {u"Fizik"_s}, {{u"A101"_s, 50, 2}, {u"A102"_s, 30, 1}}, {}}};
    // Only Veli can serve. Ayşe teaches the lesson being examined, Can is away all day and Nur is
    // exempt, so three places get one teacher and two stay empty.
    input.teachers = {{1, u"Ayşe Kara"_s, u"Fizik"_s, 0, false, {}}, {2, u"Veli Ak"_s, u"Tarih"_s, 0, false, {}},
        {3, u"Can Öz"_s, u"Fizik"_s, 0, false, {{u"11.01.2027"_s, {}}}}, {4, u"Nur Er"_s, {}, 0, true, {}}};
    input.rules.avoidOwnBranch = true;

    const PlanResult plan = planDuties(input);

    ASSERT_EQ(plan.shortfalls.size(), 2);
    EXPECT_EQ(plan.shortfalls[0].hall, u"A102"_s) << "the halls without anyone get the one teacher left first";
    // Each of the four teachers is counted under one reason. Can also teaches Fizik but appears
    // only as unable to attend, so the counts add up to 4.
    EXPECT_EQ(shortfallText(plan.shortfalls[1]),
        u"11.01.2027 3. Ders - A101: 1 gözetmen eksik (boşta uygun öğretmen yok: 1 öğretmen bu oturumda başka salonda "
        "görevli, 1 öğretmen bu oturuma giremez, 1 öğretmenin branş dersi bu oturumda sınavda, 1 öğretmen görevden "
        "muaf)."_s);
    EXPECT_EQ(plan.duties, (QList<Duty>{{u"11.01.2027 3. Ders"_s, u"A101"_s, 2}}));
}

TEST(Invigilation, ReplanningAfterATeacherFallsIllChangesOnlyTheirDuties)
{
    const PlanInput input = makeSchool({"", 30, 10, 8, 10, 0, 0, false, true}, 11);
    const PlanResult first = planDuties(input);
    ASSERT_TRUE(first.isComplete());

    // Any duty would do. The part of its sitting key before the first space is the date, which
    // becomes a whole-day absence below.
    const Duty ill = first.duties[17];
    PlanInput again = input;
    // With the first plan given as stored, the planner can keep whatever is still allowed. Without
    // it, an equally good but quite different plan would break the comparison.
    again.stored = first.duties;
    for (Teacher &t : again.teachers) {
        if (t.id == ill.teacher)
            t.unavailable.append({u"%1"_s.arg(ill.sitting.section(u' ', 0, 0)), {}});
    }
    const PlanResult second = planDuties(again);

    ASSERT_TRUE(second.isComplete());
    EXPECT_EQ(clashCount(again, second.duties), 0);
    QList<Duty> gone, came;
    for (const Duty &d : first.duties) {
        if (!second.duties.contains(d))
            gone.append(d);
    }
    for (const Duty &d : second.duties) {
        if (!first.duties.contains(d))
            came.append(d);
    }
    ASSERT_FALSE(gone.isEmpty());
    for (const Duty &d : gone) {
        EXPECT_EQ(d.teacher, ill.teacher) << "only the ill teacher's duties of that day go";
        EXPECT_TRUE(d.sitting.startsWith(ill.sitting.section(u' ', 0, 0)));
    }
    // Both plans are complete, so each place given up must have been filled again.
    ASSERT_EQ(came.size(), gone.size());
    for (qsizetype i = 0; i < came.size(); ++i) {
        EXPECT_TRUE(std::any_of(gone.begin(), gone.end(), [&](const Duty &g) {
            return g.sitting == came[i].sitting && g.hall == came[i].hall;
        })) << "each new duty covers a hall the ill teacher left";
    }
    EXPECT_EQ(second.kept, first.duties.size() - gone.size());
    EXPECT_EQ(second.dropped, gone.size());
}

TEST(Invigilation, PlanningOneSittingLeavesTheOthersAsStored)
{
    const PlanInput input = makeSchool({"", 20, 4, 5, 0, 0, 0, false, true}, 3);
    PlanResult first = planDuties(input);
    PlanInput one = input;
    one.stored = first.duties;
    one.only = input.sittings[2].key();
    // The chosen sitting loses its stored duties and has to be planned afresh, while the stored
    // duties of the other three must come back unchanged.
    one.stored.removeIf([&](const Duty &d) { return d.sitting == one.only; });
    const PlanResult second = planDuties(one);

    EXPECT_TRUE(second.isComplete());
    for (const Duty &d : first.duties) {
        if (d.sitting != one.only) {
            EXPECT_TRUE(second.duties.contains(d));
        }
    }
    EXPECT_EQ(clashCount(input, second.duties), 0);
}

TEST(Invigilation, NoHallTwiceInARowWhereAnotherTeacherCanSwap)
{
    PlanInput input;
    for (int s = 0; s < 4; ++s)
        input.sittings.append({u"11.01.2027"_s, u"%1. Ders"_s.arg(s + 1), {}, {{u"A"_s, 10, 1}, {u"B"_s, 10, 1}}, {}});
    // Two teachers for two halls means both serve in each sitting, and only the hall can vary. The
    // one way to avoid a repeat is to swap every time: A, B, A, B for one and B, A, B, A for the
    // other.
    input.teachers = {{1, u"Bir"_s, {}, 0, false, {}}, {2, u"İki"_s, {}, 0, false, {}}};

    const PlanResult plan = planDuties(input);

    QHash<int, QString> last;
    // Compares each duty with the teacher's previous one in list order, so it relies on the duties
    // being ordered by time. A first duty is compared with an empty name and passes.
    for (const Duty &d : plan.duties) {
        EXPECT_NE(last.value(d.teacher), d.hall) << d.sitting.toStdString();
        last.insert(d.teacher, d.hall);
    }
}

TEST(InvigilationAudit, SaysWhereTheSpreadIsPastOneBecauseOfALimit)
{
    PlanInput input;
    for (int s = 0; s < 4; ++s)
        input.sittings.append({u"12.01.2027"_s, u"%1. Ders"_s.arg(s + 1), {}, {{u"A"_s, 10, 1}}, {}});
    // Both are free for all four sittings and so form one group. The limit stops the first teacher
    // at 1, and the second takes the other 3.
    input.teachers = {{1, u"Sınırlı"_s, {}, 1, false, {}}, {2, u"Serbest"_s, {}, 0, false, {}}};

    const PlanResult plan = planDuties(input);
    ASSERT_TRUE(plan.isComplete());
    const DutyAudit audit = auditDuties(input.sittings, input.teachers, plan.duties, input.rules);

    ASSERT_EQ(audit.groups.size(), 1);
    EXPECT_EQ(audit.groups[0].smallest, 1);
    EXPECT_EQ(audit.groups[0].largest, 3);
    EXPECT_TRUE(auditText(audit).contains(u"görev sınırına ulaşanlar (Sınırlı) dışında fark en çok bir"_s))
        << auditText(audit).toStdString();
    // A difference of 3 - 1 = 2 still passes, because the teacher with fewer duties has reached
    // the limit.
    EXPECT_TRUE(audit.sound());
}

TEST(InvigilationAudit, NamesEveryBrokenRule)
{
    PlanInput input;
    input.sittings = {{u"12.01.2027"_s, u"1. Ders"_s, {u"Fizik"_s}, {{u"A"_s, 10, 1}, {u"B"_s, 10, 2}}, {}}};
    input.teachers
        = {{1, u"Ali"_s, u"Fizik"_s, 0, false, {{u"12.01.2027"_s, u"1. Ders"_s}}}, {2, u"Cem"_s, {}, 0, true, {}}};
    input.rules.avoidOwnBranch = true;
    // Written by hand, since this plan has to break rules: Ali is in both halls at an hour he
    // cannot attend, and Cem is exempt.
    const QList<Duty> duties = {{u"12.01.2027 1. Ders"_s, u"A"_s, 1}, {u"12.01.2027 1. Ders"_s, u"B"_s, 1},
        {u"12.01.2027 1. Ders"_s, u"B"_s, 2}};

    const QString text = auditText(auditDuties(input.sittings, input.teachers, duties, input.rules));

    EXPECT_TRUE(
        text.contains(u"✗ Bir öğretmen bir oturumda tek salonda: 1 yerde bozuluyor: Ali: 12.01.2027 1. Ders (A, B)."_s))
        << text.toStdString();
    // Counted by duty, so Ali's two halls give 2 places here, while being in two halls at once
    // counts as 1 place above.
    EXPECT_TRUE(text.contains(u"✗ Giremeyeceği oturumda görev yok: 2 yerde"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"✗ Görevden muaf öğretmene görev yok: 1 yerde bozuluyor: Cem: 12.01.2027 1. Ders, B."_s))
        << text.toStdString();
    // Hall A has its one invigilator and B its two, so this rule holds even though the people
    // assigned break others.
    EXPECT_TRUE(text.contains(u"✓ Her salonda gereken sayıda gözetmen var."_s)) << text.toStdString();
}

} // namespace
