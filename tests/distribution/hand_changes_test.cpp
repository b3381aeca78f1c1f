/*
 * Tests changes made by hand to a finished seating: moving, swapping, removing and adding
 * students. Each planning function reads the store and returns a HandChange that carries either a
 * refusal or the rows to change; applyChange writes it, and applying its reversed form takes it
 * back. The tests compare tablo as a set of texts before and after, so an unexpected change to
 * another row shows up too. The audit of same-level neighbours is checked alongside.
 */
#include "QStringPrinter.h"
#include "TempStore.h"
#include "distribution/DistributionAudit.h"
#include "distribution/HallChanges.h"
#include "distribution/HandChanges.h"
#include "rooms/Halls.h"
#include "rooms/UsableSeats.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace korvel::distribution;
using korvel::testing::TempStore;

namespace {

const QString exam = u"Ortak Sınav"_s;
const QString hall1 = u"Salon 1"_s;
const QString hall2 = u"Salon 2"_s;
const QDateTime when(QDate(2026, 12, 21), QTime(10, 0));

// Two 30-seat halls of type A, six desks a row (pairs of columns 1-2, 3-4,
// 5-6; seats 1 2 / 3 4 / 5 6 ... down the first pair, 11 12 ... the second).
// Hall 1: seat 1 9/A, 2 10/A, 11 9/A, 12 10/A, so no two neighbours share a
// level; hall 2: seat 1 10/A, 2 9/A. Wizard numbering: sira_no = yer_no.
class HandChangesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const QString &hall : {hall1, hall2})
            korvel::rooms::insertHall(store(), {0, hall, {}, {}, 30, u"A"_s, 6});
        const struct
        {
            QString hall;
            int seat;
            QString sinif;
            qint64 number;
        } seated[] = {{hall1, 1, u"9/A"_s, 1}, {hall1, 2, u"10/A"_s, 11}, {hall1, 11, u"9/A"_s, 2},
            {hall1, 12, u"10/A"_s, 12}, {hall2, 1, u"10/A"_s, 13}, {hall2, 2, u"9/A"_s, 3}};
        int running = 0;
        // running goes on from hall 1 into hall 2: seats 1, 2, 11 and 12 of hall 1 get 1 to 4, and
        // hall 2 gets 5 and 6. The running numbers expected in the tests rest on this.
        for (const auto &s : seated) {
            db.addStudent(s.sinif, s.number, u"Ad%1"_s.arg(s.number), u"Soyad"_s);
            store().exec(u"insert into tablo (sinif, sira_no, dagitim_no, dagitim_adi, salon, ogr_no, ogr_adi, yer_no) "
                         "values (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {s.sinif, s.seat, ++running, exam, s.hall, s.number, u"Ad%1 Soyad"_s.arg(s.number), s.seat});
        }
    }

    korvel::store::Store &store() { return db.store(); }

    // Every row of tablo as "hall|seat|running|order|class|number|name".
    QSet<QString> rows()
    {
        const auto found = store().query(
            u"select salon, yer_no, dagitim_no, sira_no, sinif, ogr_no, ogr_adi, dagitim_adi from tablo"_s);
        // With a set, row order does not matter and a subtraction yields just the rows that
        // differ. Hall and seat are part of each text, so rows for different desks never fold into
        // one entry.
        QSet<QString> set;
        for (int r = 0; r < found.recordCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 8; ++c)
                cells << found.textAt(r, c);
            set.insert(cells.join(u'|'));
        }
        return set;
    }

    // Same-level pairs of each kind in a hall: desk-mate, front/back, across, diagonal.
    QList<int> audit(const QString &hall)
    {
        // A hall the audit does not list gives an empty list, which equals none of the four-number
        // expectations, so a missing hall fails the test.
        for (const HallAudit &a : auditDistribution(store(), exam)) {
            if (a.hall == hall) {
                return {a.counts.sameLevelOf(NeighbourKind::DeskMate), a.counts.sameLevelOf(NeighbourKind::FrontBack),
                    a.counts.sameLevelOf(NeighbourKind::AcrossAisle), a.counts.sameLevelOf(NeighbourKind::Diagonal)};
            }
        }
        return {};
    }

    TempStore db;
};

struct ChangeCase
{
    const char *what;
    // A function and not a finished change, so that each plan is made from the store as it is when
    // the turn of its case comes.
    std::function<HandChange(korvel::store::Store &)> plan;
    // A row that is changed and not just removed counts twice: here with its old text and in added
    // with its new one.
    QSet<QString> gone;
    QSet<QString> added;
    QString auditedHall;
    QList<int> auditAfter;
    QStringList changedHalls;
};

TEST_F(HandChangesTest, EachChangeWritesOnlyItsRowsTheAuditFollowsAndUndoRestores)
{
    // A swap exchanges only class, number and name; hall, seat, running number and sira_no stay
    // with the desk. Student 3 thus takes running number 2 at seat 2 of hall 1, and student 11
    // takes 6 at seat 2 of hall 2.
    const QList<ChangeCase> cases = {
        // Seat 13 stands behind seat 11 (9/A): one front/back pair appears.
        // The running number follows seat 12's (4).
        {"move within a hall",
            [](auto &s) {
                return moveStudent(s, exam, {hall1, 1}, {hall1, 13});
            },
            {u"Salon 1|1|1|1|9/A|1|Ad1 Soyad|Ortak Sınav"_s}, {u"Salon 1|13|5|13|9/A|1|Ad1 Soyad|Ortak Sınav"_s}, hall1,
            {0, 1, 0, 0}, {hall1}},
        // Seat 3 stands behind seat 1 (9/A); between seats 2 (2) and 11 (3)
        // no whole number is free, so it shares seat 2's.
        {"move across halls",
            [](auto &s) {
                return moveStudent(s, exam, {hall2, 2}, {hall1, 3});
            },
            {u"Salon 2|2|6|2|9/A|3|Ad3 Soyad|Ortak Sınav"_s}, {u"Salon 1|3|2|3|9/A|3|Ad3 Soyad|Ortak Sınav"_s}, hall1,
            {0, 1, 0, 0}, {hall2, hall1}},
        // A 9/A beside seat 1 (9/A) and across the aisle from seat 11 (9/A).
        {"swap",
            [](auto &s) {
                return swapStudents(s, exam, {hall1, 2}, {hall2, 2});
            },
            {u"Salon 1|2|2|2|10/A|11|Ad11 Soyad|Ortak Sınav"_s, u"Salon 2|2|6|2|9/A|3|Ad3 Soyad|Ortak Sınav"_s},
            {u"Salon 1|2|2|2|9/A|3|Ad3 Soyad|Ortak Sınav"_s, u"Salon 2|2|6|2|10/A|11|Ad11 Soyad|Ortak Sınav"_s}, hall1,
            {1, 0, 1, 0}, {hall1, hall2}},
        {"removal",
            [](auto &s) {
                return removeStudent(s, exam, {hall1, 11});
            },
            {u"Salon 1|11|3|11|9/A|2|Ad2 Soyad|Ortak Sınav"_s}, {}, hall1, {0, 0, 0, 0}, {hall1}},
    };
    for (const ChangeCase &c : cases) {
        SCOPED_TRACE(c.what);
        const QSet<QString> before = rows();
        const HandChange change = c.plan(store());
        ASSERT_EQ(change.refusal, QString());
        applyChange(store(), exam, change, when);
        const QSet<QString> after = rows();
        EXPECT_EQ(before - after, c.gone);
        EXPECT_EQ(after - before, c.added);
        EXPECT_EQ(audit(c.auditedHall), c.auditAfter);
        // For a move the hall that is left comes before the hall that is entered: going from hall
        // 2 to hall 1 gives Salon 2, Salon 1.
        EXPECT_EQ(change.halls(), c.changedHalls);
        for (const QString &hall : c.changedHalls)
            EXPECT_EQ(lastHallChange(store(), exam, hall), when);

        // Each case takes back what it wrote, so the next one starts from the seating of SetUp, in
        // which hall 1 has no same-level neighbours.
        applyChange(store(), exam, reversed(change), when);
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(audit(hall1), (QList<int>{0, 0, 0, 0}));
    }
}

TEST_F(HandChangesTest, LateStudentGoesOnTheDeskThatBreaksTheRuleLeast)
{
    db.addStudent(u"9/A"_s, 7, u"Geç"_s, u"Gelen"_s);
    // Seat 3 is behind a 9/A and seat 4 diagonal to it; seat 5 touches no
    // 9/A. Seat 5 itself is out of use in the second case, so seat 6 next.
    const std::optional<int> seat = leastBreakingSeat(store(), exam, hall1, u"9/A"_s);
    // Ends the test when no seat was found, so that *seat below is read only when it holds a
    // value.
    ASSERT_EQ(seat, 5);

    const QSet<QString> before = rows();
    const HandChange change = addStudent(store(), exam, u"9/A"_s, 7, {hall1, *seat});
    ASSERT_EQ(change.refusal, QString());
    applyChange(store(), exam, change, when);
    EXPECT_EQ(before - rows(), QSet<QString>());
    // Seat 5 lies between seats 2 and 11, whose running numbers 2 and 3 leave no gap, so the new
    // row shares 2. The stored name is first name and surname joined by a blank.
    EXPECT_EQ(rows() - before, (QSet<QString>{u"Salon 1|5|2|5|9/A|7|Geç Gelen|Ortak Sınav"_s}));
    EXPECT_EQ(audit(hall1), (QList<int>{0, 0, 0, 0}));
    applyChange(store(), exam, reversed(change), when);
    EXPECT_EQ(rows(), before);

    korvel::rooms::setDeskOutOfUse(store(), hall1, 5, true);
    EXPECT_EQ(leastBreakingSeat(store(), exam, hall1, u"9/A"_s), 6);
}

TEST_F(HandChangesTest, BadInputIsRefusedWithNothingChanged)
{
    // The desk and the hall must be changed before the array below, which plans each change while
    // it is being built and not in the loop.
    korvel::rooms::setDeskOutOfUse(store(), hall1, 20, true);
    korvel::rooms::deleteHalls(store(), {hall2});
    const QSet<QString> before = rows();
    const struct
    {
        const char *what;
        HandChange change;
        QString refusal;
    } cases[] = {
        {"onto a desk out of use", moveStudent(store(), exam, {hall1, 1}, {hall1, 20}),
            u"Salon 1 salonunun 20 numaralı sırası kullanılmıyor; bu sıraya öğrenci oturtulamaz."_s},
        {"a student already seated", addStudent(store(), exam, u"9/A"_s, 2, {hall1, 5}),
            u"Ad2 Soyad (9/A, 2) bu dağıtımda zaten oturuyor: Salon 1 salonu, 11 numaralı sıra."_s},
        {"a hall that no longer exists", moveStudent(store(), exam, {hall1, 1}, {hall2, 5}),
            u"\"Salon 2\" salonu artık tanımlı değil; bu salona öğrenci oturtulamaz."_s},
        {"onto a taken desk", moveStudent(store(), exam, {hall1, 1}, {hall1, 2}),
            u"Salon 1 salonunun 2 numaralı sırası dolu: Ad11 Soyad (10/A, 11) oturuyor. Yer değiştirmek için "
            "öğrenciyi onun üzerine bırakın."_s},
        {"from an empty desk", removeStudent(store(), exam, {hall1, 7}),
            u"Salon 1 salonunun 7 numaralı sırasında öğrenci yok."_s},
        {"past the last desk", moveStudent(store(), exam, {hall1, 1}, {hall1, 31}),
            u"Salon 1 salonunda 31 numaralı sıra yok (kapasitesi 30)."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.change.refusal, c.refusal);
        EXPECT_TRUE(c.change.rows.isEmpty());
    }
    EXPECT_EQ(rows(), before);
    // Planning alone leaves no time of change on the hall; only an applied change would.
    EXPECT_EQ(lastHallChange(store(), exam, hall1), std::nullopt);
}

TEST_F(HandChangesTest, AnUndoOfRowsChangedMeanwhileWritesNothing)
{
    // The undo relies on the row the move left at seat 13. Once the removal has taken that row
    // away, applyChange must throw and leave tablo as it is, not bring the student back to seat 1.
    const HandChange move = moveStudent(store(), exam, {hall1, 1}, {hall1, 13});
    applyChange(store(), exam, move, when);
    applyChange(store(), exam, removeStudent(store(), exam, {hall1, 13}), when);
    const QSet<QString> before = rows();
    EXPECT_THROW(applyChange(store(), exam, reversed(move), when), std::runtime_error);
    EXPECT_EQ(rows(), before);
}

TEST_F(HandChangesTest, UnseatedStudentsInTheSchoolsClassOrderWithoutPlaceholders)
{
    // The numbers are stored as 14, 9, 4, 5, so the sorted list cannot come from insertion order.
    // The six students of SetUp are seated and stay out of it, and 9/YOK 9001 is dropped as a
    // placeholder.
    db.addStudent(u"10/A"_s, 14, u"Geç"_s, u"Kalan"_s);
    db.addStudent(u"9/A"_s, 9, u"Yeni"_s, u"Gelen"_s);
    db.addStudent(u"9/A"_s, 4, u"Erken"_s, u"Gelen"_s);
    db.addStudent(u"9/YOK"_s, 9001, u"BOŞ"_s, u"BOŞ"_s);
    db.addStudent(u"9/A"_s, 5, u"BOŞ"_s, u"YILMAZ"_s); // only a placeholder's name and surname are both "BOŞ"
    QStringList listed;
    for (const UnseatedStudent &s : unseatedStudents(store(), exam))
        listed << s.className + u' ' + QString::number(s.studentNumber);
    // Byte order would list 10/A before 9/A.
    EXPECT_EQ(listed, (QStringList{u"9/A 4"_s, u"9/A 5"_s, u"9/A 9"_s, u"10/A 14"_s}));
}

} // namespace
