/*
 * Tests the exam week from its calendar to the seated students. Exams and their takers are first
 * grouped into sittings, by buildSittings from plain lists or by loadSittings from the store, and
 * findClashes looks for conflicts in them. The SixSittings fixture then stores a small school with
 * a clash-free week and hands its sittings to distributeWeek, whose outcomes, messages and stored
 * seats are checked. Repeated runs on one store cover cancelling, leaving finished sittings alone,
 * remaking them and arrangements for single students.
 */
#include "QStringPrinter.h"
#include "TempStore.h"
#include "distribution/ArrangementAudit.h"
#include "distribution/DistributionAudit.h"
#include "distribution/RankDraw.h"
#include "examweek/Clashes.h"
#include "examweek/ExamTakers.h"
#include "examweek/WeekDistribution.h"
#include "examweek/WeekFacts.h"
#include "registry/ClassName.h"
#include "registry/StudentArrangements.h"
#include "rooms/Halls.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::examweek;
using korvel::testing::TempStore;

namespace {

// Term and exam number are the same for all exams made here, so they differ only in subject, day
// and hour.
Exam exam(const QString &subject, const QDate &day, const QString &hour)
{
    return {subject, korvel::registry::examDate(day), hour, u"1. Dönem"_s, u"1. Yazılı"_s};
}

Takers levels(const QStringList &chosen)
{
    return {chosen, {}};
}

Takers classes(const QStringList &chosen)
{
    return {{}, chosen};
}

const QDate monday(2027, 1, 11);

TEST(Sittings, GroupExamsOfOneDateAndHourInTimeOrderWithTheirClasses)
{
    // Deliberately out of time order. Takers are matched to exams by position, so the two lists
    // must stay equally long and in the same order.
    const QList<Exam> exams = {
        exam(u"Kimya"_s, monday.addDays(1), u"1. Ders"_s),
        exam(u"Matematik"_s, monday, u"10. Ders"_s),
        exam(u"Fizik"_s, monday, u"3. Ders"_s),
        exam(u"Müzik"_s, monday, u"10. Ders"_s),
    };
    const QList<Takers> takers
        = {levels({u"11"_s}), levels({u"9"_s}), levels({u"10"_s, u"11"_s}), classes({u"10/B"_s, u"HAZIRLIK/A"_s})};
    const QStringList stored = {u"9/A"_s, u"9/B"_s, u"9/YOK"_s, u"10/A"_s, u"10/B"_s, u"11/A"_s, u"HAZIRLIK/A"_s};
    const QList<Sitting> week = buildSittings(exams, takers, stored);

    // Four exams give three sittings, because Matematik and Müzik share a date and hour. Hours
    // sort by number: as plain text "10. Ders" would come before "3. Ders".
    ASSERT_EQ(week.size(), 3);
    EXPECT_EQ(week[0].distributionName(), u"11.01.2027 3. Ders - 10, 11 Fizik"_s);
    EXPECT_EQ(week[0].classes(), (QStringList{u"10/A"_s, u"10/B"_s, u"11/A"_s}));
    EXPECT_EQ(week[1].distributionName(), u"11.01.2027 10. Ders - 9 Matematik, 10, HAZIRLIK Müzik"_s)
        << "hour 10 after hour 3, the exams in calendar order";
    EXPECT_EQ(week[1].exams[0].classes, (QStringList{u"9/A"_s, u"9/B"_s})) << "the placeholder class sits nothing";
    // Single classes are kept as chosen, yet the sitting's name shows only their levels: 10/B and
    // HAZIRLIK/A appear as "10, HAZIRLIK".
    EXPECT_EQ(week[1].exams[1].classes, (QStringList{u"10/B"_s, u"HAZIRLIK/A"_s}));
    EXPECT_EQ(week[1].examOf(u"10/B"_s)->exam.subject, u"Müzik"_s);
    // A class that sits nothing in the sitting gives a null pointer, so callers must check before
    // using the result.
    EXPECT_EQ(week[1].examOf(u"10/A"_s), nullptr);
    EXPECT_EQ(week[2].day, monday.addDays(1));
}

TEST(Sittings, TakersAreStoredWithTheExamAndGoWithIt)
{
    TempStore db;
    db.addStudent(u"9/A"_s, 1);
    db.addStudent(u"10/A"_s, 2);
    addExamWithTakers(db.store(), exam(u"Matematik"_s, monday, u"1. Ders"_s), levels({u"9"_s}));
    // The apostrophe in the subject must survive being stored, loaded and put into the
    // distribution name.
    addExamWithTakers(db.store(), exam(u"Fizik'"_s, monday, u"1. Ders"_s), classes({u"10/A"_s}));
    const QList<Sitting> week = loadSittings(db.store());
    ASSERT_EQ(week.size(), 1);
    EXPECT_EQ(week[0].distributionName(), u"11.01.2027 1. Ders - 9 Matematik, 10 Fizik'"_s);

    // Matematik is deleted. The row that stays behind must be the 10/A choice of Fizik, so takers
    // are removed by their exam and not all together.
    deleteExams(db.store(), {allExams(db.store()).first()});
    EXPECT_EQ(db.count(u"sinav_katilanlar"_s), 1) << "the deleted exam's level goes with it";
    EXPECT_EQ(takersOf(db.store(), allExams(db.store())), QList<Takers>{classes({u"10/A"_s})});
}

struct ClashCase
{
    // Shown by PrintTo when a case fails.
    const char *why;
    QList<Exam> exams;
    QList<Takers> takers;
    // One number for each sitting, not for each exam: four exams in two sittings need two entries.
    QList<qint64> seats;
    QList<std::pair<ClashKind, QString>> expected;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of ClashCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const ClashCase &c, std::ostream *os)
{
    *os << c.why;
}

class WeekClashes : public ::testing::TestWithParam<ClashCase>
{
};

TEST_P(WeekClashes, AreNamedWithTheirClassesLessonsAndSittings)
{
    const ClashCase &c = GetParam();
    WeekFacts facts;
    facts.classNames = {u"9/A"_s, u"9/B"_s, u"10/A"_s};
    // Together 1,258 students. Cases about other clashes offer 2,000 seats, so that no seat
    // shortage is added to what they expect.
    facts.studentsByClass = {{u"9/A"_s, 30}, {u"9/B"_s, 28}, {u"10/A"_s, 1200}};
    facts.seatsBySitting = c.seats;
    QList<std::pair<ClashKind, QString>> found;
    for (const Clash &clash : findClashes(buildSittings(c.exams, c.takers, facts.classNames), facts))
        found.append({clash.kind, clash.text});
    // The whole list is compared, so an extra clash or a different order fails as well as a
    // missing one.
    EXPECT_EQ(found, c.expected);
}

const QString first = u"1. Ders"_s;

// Each case is built to raise its own kind of clash and no other. That is why most of them also
// give the remaining classes an exam: a class left out would add ClassWithoutExam. In the case of
// three exams in a day, 10/A sits only Kimya on the Monday and stays under the limit, while 9/A
// and 9/B share one message. In the seat case 30 + 28 + 1200 = 1258 students meet 1200 seats.
INSTANTIATE_TEST_SUITE_P(Cases, WeekClashes,
    ::testing::Values(
        ClashCase{"a clean week", {exam(u"Matematik"_s, monday, first)}, {levels({u"9"_s, u"10"_s})}, {2000}, {}},
        ClashCase{"9/A in two exams of one sitting",
            {exam(u"Matematik"_s, monday, first), exam(u"Fizik"_s, monday, first)},
            {levels({u"9"_s, u"10"_s}), classes({u"9/A"_s})}, {2000},
            {{ClashKind::ClassInTwoExams,
                u"11.01.2027 1. Ders oturumunda 9/A sınıfı iki sınava birden giriyor: 9, 10 Matematik ve 9 Fizik."_s}}},
        ClashCase{"three exams in a day for the 9th grade",
            {exam(u"Matematik"_s, monday, first), exam(u"Fizik"_s, monday, u"3. Ders"_s),
                exam(u"Kimya"_s, monday, u"5. Ders"_s), exam(u"Tarih"_s, monday.addDays(1), first)},
            {levels({u"9"_s}), levels({u"9"_s}), levels({u"9"_s, u"10"_s}), levels({u"10"_s})},
            {2000, 2000, 2000, 2000},
            {{ClashKind::TooManyInOneDay,
                u"11.01.2027 günü 9/A, 9/B sınıfları 3 sınava giriyor (okulun sınırı günde 2): 1. Ders Matematik, 3. "
                "Ders Fizik, 5. Ders Kimya."_s}}},
        ClashCase{"more students than seats", {exam(u"Matematik"_s, monday, first)}, {levels({u"9"_s, u"10"_s})},
            {1200},
            {{ClashKind::TooFewSeats,
                u"11.01.2027 1. Ders oturumunda (9, 10 Matematik) 1.258 öğrenci sınava giriyor, seçili salonlarda ise "
                "1.200 kullanılabilir yer var."_s}}},
        ClashCase{"a level without classes, a class not stored, nobody chosen",
            {exam(u"Matematik"_s, monday, first), exam(u"Fizik"_s, monday, first), exam(u"Kimya"_s, monday, first),
                exam(u"Tarih"_s, monday.addDays(1), first)},
            {levels({u"12"_s}), classes({u"9/Z"_s}), {}, levels({u"9"_s, u"10"_s})}, {2000, 2000},
            {{ClashKind::ExamWithoutClasses,
                 u"11.01.2027 1. Ders oturumundaki Matematik sınavına giren sınıf yok: 12 düzeyinde kayıtlı sınıf yok."_s},
                {ClashKind::ExamWithoutClasses,
                    u"11.01.2027 1. Ders oturumundaki Fizik sınavına giren sınıf yok: seçilen sınıflar (9/Z) kayıtlı "
                    "değil."_s},
                {ClashKind::ExamWithoutClasses,
                    u"11.01.2027 1. Ders oturumundaki Kimya sınavına giren sınıf yok: giren düzey ya da sınıf "
                    "seçilmemiş."_s}}},
        ClashCase{"classes that sit no exam", {exam(u"Matematik"_s, monday, first)}, {classes({u"9/B"_s})}, {2000},
            {{ClashKind::ClassWithoutExam, u"9/A, 10/A sınıfları bu haftanın hiçbir sınavına girmiyor."_s}}}));

// A school of three levels, two classes of six each, in four halls of 30
// seats: each sitting seats two levels (24 students) on 120 seats, so seats
// with no neighbour of the same level are always there to be had, and a
// new seat at every sitting.
class SixSittings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Numbers run on through the classes: 9/A has 1 to 6, 9/B 7 to 12, 10/A 13 to 18, 10/B 19
        // to 24, 11/A 25 to 30 and 11/B 31 to 36. The arrangement test picks students by these
        // numbers.
        qint64 number = 1;
        for (const QString &name : {u"9/A"_s, u"9/B"_s, u"10/A"_s, u"10/B"_s, u"11/A"_s, u"11/B"_s}) {
            for (int i = 0; i < 6; ++i, ++number)
                db.addStudent(name, number, u"Öğrenci%1"_s.arg(number));
        }
        for (int h = 1; h <= 4; ++h)
            korvel::rooms::insertHall(db.store(), {h, u"Salon %1"_s.arg(h), {}, {}, 30, u"A"_s, 6});
        // The number is the day counted from monday. Consecutive pairs share a day and hour and
        // form one sitting. No class has more than two exams in a day, which keeps the week free
        // of clashes. Müzik is taken by one class each of levels 9 and 10, so that sitting also
        // seats 12 + 12 students.
        const QList<std::tuple<QString, int, QString, Takers>> calendar = {
            {u"Matematik"_s, 0, u"1. Ders"_s, levels({u"9"_s})},
            {u"Fizik"_s, 0, u"1. Ders"_s, levels({u"10"_s})},
            {u"Kimya"_s, 0, u"3. Ders"_s, levels({u"11"_s})},
            {u"Tarih"_s, 0, u"3. Ders"_s, levels({u"9"_s})},
            {u"Biyoloji"_s, 1, u"1. Ders"_s, levels({u"10"_s})},
            {u"Matematik"_s, 1, u"1. Ders"_s, levels({u"11"_s})},
            {u"Fizik"_s, 1, u"3. Ders"_s, levels({u"9"_s})},
            {u"Kimya"_s, 1, u"3. Ders"_s, levels({u"10"_s})},
            {u"Tarih"_s, 2, u"2. Ders"_s, levels({u"11"_s})},
            {u"Müzik"_s, 2, u"2. Ders"_s, classes({u"9/A"_s, u"10/B"_s})},
            {u"Biyoloji"_s, 2, u"4. Ders"_s, levels({u"9"_s})},
            {u"Tarih"_s, 2, u"4. Ders"_s, levels({u"10"_s})},
        };
        for (const auto &[subject, day, hour, takers] : calendar)
            addExamWithTakers(db.store(), exam(subject, monday.addDays(day), hour), takers);
    }

    WeekRequest wholeWeek()
    {
        WeekRequest request;
        for (const Sitting &sitting : loadSittings(db.store()))
            request.sittings.append({sitting, usableHalls(db.store())});
        return request;
    }

    // Every call starts a new draw from the same seed, so a run depends on the store, the request
    // and the hooks, not on how many runs came before it.
    WeekResult distribute(const WeekRequest &request, const WeekHooks &hooks = {})
    {
        korvel::distribution::RankDraw ranks(42);
        return distributeWeek(
            db.store(), request, [&ranks] { return ranks.next(); }, hooks);
    }

    TempStore db;
};

// "Sıra arkadaşı: Kuralı bozan 0 çift (en az 0 olabilirdi)": the pairs left and the fewest possible.
bool atLowerBound(const QString &closing)
{
    static const QRegularExpression line(u"Kuralı bozan (\\d+) çift \\(en az (\\d+) olabilirdi\\)"_s);
    // Counting the matches guards against an empty pass: a message without such lines gives 0 and
    // fails. All four lines must be there, each with equal numbers, so "0 çift (en az 0" passes
    // and "2 çift (en az 1" does not.
    int lines = 0;
    for (auto match = line.globalMatch(closing); match.hasNext(); ++lines) {
        const QRegularExpressionMatch m = match.next();
        if (m.captured(1) != m.captured(2))
            return false;
    }
    return lines == 4;
}

TEST_F(SixSittings, AreDistributedInOneGoEachStudentOncePerExamOnANewSeat)
{
    const WeekRequest request = wholeWeek();
    ASSERT_EQ(request.sittings.size(), 6);
    // The facts are the class names, the students taking part, the seats of each sitting (four
    // halls of 30 make 120) and the limit of two exams a day.
    EXPECT_TRUE(findClashes(loadSittings(db.store()),
        {{u"9/A"_s, u"9/B"_s, u"10/A"_s, u"10/B"_s, u"11/A"_s, u"11/B"_s}, studentsTakingPart(db.store()),
            QList<qint64>(6, 120), 2})
                    .isEmpty());
    const WeekResult result = distribute(request);
    ASSERT_EQ(result.count(SittingOutcome::Made), 6) << result.message(6).toStdString();
    EXPECT_EQ(result.message(6), u"6 oturumdan 6 tanesi dağıtıldı."_s);

    for (int i = 0; i < 6; ++i) {
        const Sitting &sitting = request.sittings[i].sitting;
        QStringList seated;
        for (const auto &seat : korvel::distribution::seatedStudents(db.store(), sitting.distributionName()))
            seated << seat.student;
        // Both lists are sorted because seating order does not matter here. Comparing lists and
        // not sets means that a student seated twice is noticed too.
        seated.sort();
        QStringList expected;
        for (const QString &name : sitting.classes()) {
            const auto numbers = db.store().query(u"select ogr_no from ogrenciler where sinif = ?"_s, {name});
            for (int r = 0; r < numbers.recordCount(); ++r)
                expected << name + u' ' + numbers.textAt(r, 0);
        }
        expected.sort();
        EXPECT_EQ(seated, expected) << "every student of the sitting's classes, once: " << sitting.when().toStdString();
        EXPECT_TRUE(atLowerBound(result.sittings[i].message)) << result.sittings[i].message.toStdString();
        if (i > 0) {
            // Only neighbouring sittings are compared. Each pair has at least one class in common,
            // which the inBoth check confirms; otherwise sameSeat would be 0 for lack of anyone to
            // compare.
            const auto moved = korvel::distribution::compareDistributions(
                db.store(), request.sittings[i - 1].sitting.distributionName(), sitting.distributionName());
            EXPECT_GT(moved.inBoth, 0);
            EXPECT_EQ(moved.sameSeat, 0) << sitting.when().toStdString();
        }
    }
    EXPECT_EQ(request.sittings[4].sitting.distributionName(), u"13.01.2027 2. Ders - 11 Tarih, 9, 10 Müzik"_s);
}

TEST_F(SixSittings, LeavesWhatIsMadeUnlessAskedAndStopsBetweenSittingsWhenCancelled)
{
    WeekRequest request = wholeWeek();
    int started = 0;
    WeekHooks hooks;
    hooks.starting = [&started](int, int, const QString &) { ++started; };
    // The count reaches 2 when the second sitting starts. That one is still finished, and the run
    // stops before the third, which leaves 6 - 2 = 4 undone.
    hooks.cancelled = [&started] { return started == 2; };
    const WeekResult stopped = distribute(request, hooks);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_EQ(stopped.message(6), u"6 oturumdan 2 tanesi dağıtıldı.\nİptal edildi: sonraki 4 oturum dağıtılmadı."_s);

    const QString firstName = request.sittings[0].sitting.distributionName();
    const QString seatsOfFirst = u"select sinif, ogr_no, salon, yer_no from tablo where dagitim_adi = ?"_s;
    const auto before = db.store().query(seatsOfFirst, {firstName});
    // The same request again, without remake: the two finished sittings are skipped and only the
    // other four are distributed.
    const WeekResult rest = distribute(request);
    EXPECT_EQ(rest.message(6), u"6 oturumdan 4 tanesi dağıtıldı.\nDaha önce dağıtılmış 2 oturuma dokunulmadı."_s);
    EXPECT_EQ(db.store().query(seatsOfFirst, {firstName}).recordCount(), before.recordCount());

    // From here on, only the first sitting is requested. It already has rows, so remake is needed
    // to have it distributed again, and the empty hall list forces a refusal.
    request.remake = true;
    request.sittings = request.sittings.mid(0, 1);
    request.sittings[0].halls = {};
    const WeekResult refused = distribute(request);
    EXPECT_EQ(refused.count(SittingOutcome::Refused), 1);
    EXPECT_EQ(db.store().query(seatsOfFirst, {firstName}).recordCount(), before.recordCount())
        << "a refused remake keeps the old rows";

    request.sittings[0].halls = usableHalls(db.store()).mid(0, 1); // 24 students in one hall of 30
    const WeekResult again = distribute(request);
    EXPECT_EQ(again.count(SittingOutcome::Made), 1) << again.message(1).toStdString();
    // Only Salon 1 may be left. Rows of the earlier distribution in other halls would show up here
    // if the remake had added to them instead of replacing them.
    EXPECT_EQ(sittingHalls(db.store(), request.sittings[0].sitting), QStringList{u"Salon 1"_s});
}

} // namespace

TEST_F(SixSittings, EverySittingSeatsItsArrangedStudentsWhereTheyMustSit)
{
    // Starts from an empty arrangement, lets the caller set one need and saves it under the
    // student's number. It has to be called before distribute, which takes the needs from the
    // store.
    auto arrange = [this](qint64 number, const std::function<void(korvel::registry::StudentArrangement &)> &set) {
        korvel::registry::StudentArrangement arrangement;
        arrangement.studentNumber = number;
        set(arrangement);
        korvel::registry::saveArrangement(db.store(), arrangement);
    };
    arrange(1, [](auto &a) { a.frontRow = true; }); // 9/A
    arrange(13, [](auto &a) { a.hall = u"Salon 3"_s; }); // 10/A
    arrange(2, [](auto &a) { a.apartFrom = {3, 7}; }); // 9/A, 9/A and 9/B
    const WeekResult made = distribute(wholeWeek());
    ASSERT_EQ(made.count(SittingOutcome::Made), 6) << made.message(6).toStdString();
    int checked = 0;
    for (const SittingResult &sitting : made.sittings) {
        // An empty text in unmet means the need was met at that sitting.
        for (const auto &check : korvel::distribution::auditArrangements(db.store(), sitting.name)) {
            EXPECT_EQ(check.unmet, QString()) << sitting.name.toStdString() << " " << check.studentNumber;
            ++checked;
        }
    }
    // Without this the loop would also pass if the audit returned nothing. Students 1 and 2 sit
    // five of the sittings and student 13 four, so more than six checks are due.
    EXPECT_GT(checked, 6);

    // A need no hall of the week meets refuses the sittings of that student alone.
    arrange(25, [](auto &a) { a.groundFloor = true; }); // 11/A
    WeekRequest again = wholeWeek();
    // All six sittings were made above and would be skipped without remake.
    again.remake = true;
    const WeekResult refused = distribute(again);
    // Class 11/A sits Kimya, the second Matematik and the last exam with 9/A and 10/B, which makes
    // three sittings. The other three do not seat student 25 and are not refused.
    EXPECT_EQ(refused.count(SittingOutcome::Refused), 3) << refused.message(6).toStdString();
    EXPECT_TRUE(refused.message(6).contains(u"dağıtılmadı: Özel düzenleme karşılanamıyor: 25 Öğrenci25 SOYAD (11/A), "
                                            "\"zemin kat\": uygun salonların hiçbiri zemin katta değil."_s))
        << refused.message(6).toStdString();
    // With the nearest solution allowed, a need that cannot be met no longer refuses a sitting, so
    // all six are made again. The remake flag is still set from above.
    again.nearestAllowed = true;
    EXPECT_EQ(distribute(again).count(SittingOutcome::Made), 6);
}
