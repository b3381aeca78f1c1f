/*
 * Stores teachers with the sittings they cannot take, and brings in staff lists. Teachers are
 * identified by number, but a name must also be unique once spaces and letter case are evened out;
 * nameKey gives that form to both the refusal check and the import. saveTeacher does not check
 * names itself, so teacherRefusal is to be asked first. Each writer runs in one transaction.
 */
#include "invigilation/TeacherRecords.h"

#include "store/Store.h"
#include "store/TurkishOrder.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace korvel::invigilation {

namespace {

// A null text would be bound as NULL.
QString text(const QString &value)
{
    return value.isNull() ? u""_s : value;
}

// Replaces the whole set, so an empty list leaves the teacher without barred sittings. It opens no
// transaction of its own and relies on the caller's.
void writeUnavailable(store::Store &store, const Teacher &teacher)
{
    store.exec(u"delete from ogretmen_engeli where ogretmen_no = ?"_s, {teacher.id});
    for (const Unavailable &u : teacher.unavailable)
        store.exec(u"insert into ogretmen_engeli (ogretmen_no, tarih, saat) values (?, ?, ?)"_s,
            {teacher.id, text(u.date), text(u.hour)});
}

int nextTeacherId(store::Store &store)
{
    // One above the highest number in use: 1, 2, 5 gives 6, and an empty table gives 1. The number
    // of a deleted last teacher is therefore given out again.
    return int(store.query(u"select coalesce(max(ogretmen_no), 0) + 1 from ogretmenler"_s).number(0));
}

QString nameKey(const QString &name)
{
    return name.simplified().toUpper();
}

} // namespace

QList<Teacher> loadTeachers(store::Store &store)
{
    QList<Teacher> teachers;
    // Maps a teacher's number to the position in the list, so the second query can attach its rows
    // without a search. The positions hold only until the list is sorted, which is why sorting
    // comes last.
    QHash<int, qsizetype> index;
    store::Rows rows
        = store.query(u"select ogretmen_no, adi, brans, gorev_siniri, muaf from ogretmenler order by ogretmen_no"_s);
    for (; !rows.eof(); rows.next()) {
        Teacher teacher{
            int(rows.number(0)), rows.text(1), rows.text(2), int(rows.number(3)), rows.boolean(u"muaf"_s), {}};
        index.insert(teacher.id, teachers.size());
        teachers.append(teacher);
    }
    store::Rows off = store.query(u"select ogretmen_no, tarih, saat from ogretmen_engeli order by rowid"_s);
    for (; !off.eof(); off.next()) {
        if (const auto i = index.constFind(int(off.number(0))); i != index.constEnd())
            teachers[*i].unavailable.append({off.text(1), off.text(2)});
    }
    store::sortTurkishBy(teachers, [](const Teacher &t) { return t.name; });
    return teachers;
}

QString teacherRefusal(const Teacher &teacher, const QList<Teacher> &stored)
{
    if (teacher.name.trimmed().isEmpty())
        return u"Öğretmenin adını yazınız."_s;
    for (const Teacher &other : stored) {
        // The teacher's own stored record is left out, or saving an edit under an unchanged name
        // would be refused.
        if (other.id != teacher.id && nameKey(other.name) == nameKey(teacher.name))
            return u"\"%1\" adlı bir öğretmen zaten kayıtlı."_s.arg(other.name);
    }
    if (teacher.dutyLimit < 0)
        return u"Görev sınırı 0 (sınırsız) ya da daha büyük bir sayı olmalıdır."_s;
    return {};
}

int saveTeacher(store::Store &store, const Teacher &teacher)
{
    store::Transaction transaction(store);
    Teacher saved = teacher;
    // A number of 0 or less marks a new teacher. The number is chosen inside the transaction that
    // also inserts the row.
    if (saved.id <= 0) {
        saved.id = nextTeacherId(store);
        store.exec(u"insert into ogretmenler (ogretmen_no, adi, brans, gorev_siniri, muaf) values (?, ?, ?, ?, ?)"_s,
            {saved.id, text(saved.name.trimmed()), text(saved.branch.trimmed()), saved.dutyLimit, saved.exempt});
    } else {
        store.exec(u"update ogretmenler set adi = ?, brans = ?, gorev_siniri = ?, muaf = ? where ogretmen_no = ?"_s,
            {text(saved.name.trimmed()), text(saved.branch.trimmed()), saved.dutyLimit, saved.exempt, saved.id});
    }
    // Takes `saved` and not `teacher`, whose id is still 0 or less for a new teacher.
    writeUnavailable(store, saved);
    transaction.commit();
    return saved.id;
}

void deleteTeachers(store::Store &store, const QList<int> &ids)
{
    store::Transaction transaction(store);
    for (const int id : ids) {
        store.exec(u"delete from ogretmen_engeli where ogretmen_no = ?"_s, {id});
        // Duties must go along with the teacher: nextTeacherId may reuse the number, and a
        // leftover duty would then pass to someone else.
        store.exec(u"delete from gozetmen_gorevi where ogretmen_no = ?"_s, {id});
        store.exec(u"delete from ogretmenler where ogretmen_no = ?"_s, {id});
    }
    transaction.commit();
}

StaffImportCounts importStaff(store::Store &store, const QList<StaffMember> &staff)
{
    store::Transaction transaction(store, u"Öğretmen listesi aktarımı"_s);
    QHash<QString, int> stored;
    for (const Teacher &teacher : loadTeachers(store))
        stored.insert(nameKey(teacher.name), teacher.id);
    StaffImportCounts counts;
    // Asked for once and then counted up in memory: with 7 as the highest stored number, three new
    // members get 8, 9 and 10.
    int next = nextTeacherId(store);
    for (const StaffMember &member : staff) {
        if (const auto id = stored.constFind(nameKey(member.name)); id != stored.constEnd()) {
            // Only the branch changes; the duty limit, the exemption and the barred sittings stay
            // as the school set them.
            store.exec(u"update ogretmenler set brans = ? where ogretmen_no = ?"_s, {text(member.branch), *id});
            ++counts.updated;
        } else {
            store.exec(u"insert into ogretmenler (ogretmen_no, adi, brans, gorev_siniri, muaf) "
                       "values (?, ?, ?, 0, false)"_s,
                {next, text(member.name), text(member.branch)});
            // Remembering the new name makes a second member with the same key update this teacher
            // instead of adding another.
            stored.insert(nameKey(member.name), next++);
            ++counts.added;
        }
    }
    transaction.commit();
    return counts;
}

} // namespace korvel::invigilation
