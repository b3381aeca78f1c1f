#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

// Seats changed by hand after a distribution: each change is worked out
// first (nothing written, a Turkish refusal when it cannot be made), then
// applied in one transaction that touches only the rows it names.
//
//   HandChange change = moveStudent(store, dagitim, {u"Kütüphane"_s, 3}, {u"Kütüphane"_s, 12});
//   if (!change.refusal.isEmpty()) tell(change.refusal);
//   else applyChange(store, dagitim, change, now);   // undo: applyChange(..., reversed(change), now)

// One row of `tablo`.
struct TabloRow
{
    QString className; // sinif
    qint64 orderNo = 0; // sira_no
    qint64 runningNo = 0; // dagitim_no
    QString hall; // salon
    qint64 studentNumber = 0; // ogr_no
    QString studentName; // ogr_adi
    qint64 seatNo = 0; // yer_no
    bool operator==(const TabloRow &) const = default;
};

// A desk of a hall.
struct SeatRef
{
    QString hall;
    int seat = 0;
};

// A row as it stood and as it will stand: no `before` inserts, no `after` deletes.
struct RowChange
{
    std::optional<TabloRow> before;
    std::optional<TabloRow> after;
};

struct HandChange
{
    QString refusal; // empty when the change can be made
    QList<RowChange> rows;
    QString description; // what the undo list shows

    // The halls whose seats the change touches, each once.
    QStringList halls() const;
};

// The row of the student on the desk; nothing for a free desk.
std::optional<TabloRow> studentOnSeat(store::Store &store, const QString &distribution, const SeatRef &at);

// Onto an empty usable desk, in the same hall or another.
HandChange moveStudent(store::Store &store, const QString &distribution, const SeatRef &from, const SeatRef &to);
// The students of two desks change places; the desks keep their numbers.
HandChange swapStudents(store::Store &store, const QString &distribution, const SeatRef &a, const SeatRef &b);
// Seats a student of `ogrenciler` who has no seat in the distribution yet.
HandChange addStudent(store::Store &store, const QString &distribution, const QString &className, qint64 studentNumber,
    const SeatRef &to);
// Frees the desk.
HandChange removeStudent(store::Store &store, const QString &distribution, const SeatRef &at);

// The free usable desk of the hall where a student of the class adds the
// least weight of same-level neighbours (a shared desk weighing most), the
// lowest such seat number; nothing when the hall has no free desk.
std::optional<int> leastBreakingSeat(
    store::Store &store, const QString &distribution, const QString &hall, const QString &className);

// Writes the change in one transaction and notes its halls as changed at
// `when`. A row that is no longer as the change found it stops the change
// with a Turkish error and nothing written.
void applyChange(store::Store &store, const QString &distribution, const HandChange &change, const QDateTime &when);

// A student of `ogrenciler` with no seat in a distribution.
struct UnseatedStudent
{
    QString className;
    qint64 studentNumber = 0;
    QString name;
};

// Every student not exempt and not a placeholder without a seat in the
// distribution, in the school's class order, then by number.
QList<UnseatedStudent> unseatedStudents(store::Store &store, const QString &distribution);

// The change that puts the rows back.
HandChange reversed(const HandChange &change);

} // namespace korvel::distribution
