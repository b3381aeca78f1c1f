/*
 * Checks and carries out changes of duties made by hand. The refusal functions work on a Week in
 * memory and give a Turkish reason, or an empty text when the change may go ahead; the two writers
 * then touch the store without repeating those checks, so callers ask for the refusal first. What
 * the writers do check is that each duty is still stored exactly as the caller saw it.
 */
#include "invigilation/HandDuties.h"

#include "store/Store.h"
#include "store/StoreError.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::invigilation {

namespace {

// The pointer leads into the week's own list, so it holds only while that list is neither changed
// nor destroyed.
const PlanSitting *sittingOf(const Week &week, const QString &key)
{
    const auto s = std::find_if(
        week.sittings.begin(), week.sittings.end(), [&](const PlanSitting &p) { return p.key() == key; });
    return s == week.sittings.end() ? nullptr : &*s;
}

} // namespace

const Teacher *teacherOf(const Week &week, int id)
{
    const auto t
        = std::find_if(week.teachers.begin(), week.teachers.end(), [id](const Teacher &p) { return p.id == id; });
    return t == week.teachers.end() ? nullptr : &*t;
}

int dutyCount(const Week &week, int teacher)
{
    return int(std::count_if(
        week.duties.begin(), week.duties.end(), [teacher](const Duty &d) { return d.teacher == teacher; }));
}

namespace {

// Why the teacher cannot sit in the sitting, leaving aside the duties in `moving`.
QString barText(const Week &week, int teacherId, const QString &sittingKey, const QList<Duty> &moving)
{
    // Both lookups are tested before barFrom, which takes references and needs a teacher and a
    // sitting that exist.
    const Teacher *teacher = teacherOf(week, teacherId);
    const PlanSitting *sitting = sittingOf(week, sittingKey);
    if (!teacher)
        return u"Öğretmen kayıtlı değil."_s;
    if (!sitting)
        return u"%1 oturumu sınav takviminde yok."_s.arg(sittingKey);
    switch (barFrom(*teacher, *sitting, week.rules)) {
    case Bar::Exempt:
        return u"%1 görevden muaf."_s.arg(teacher->name);
    case Bar::Unavailable:
        return u"%1, %2 oturumuna giremez."_s.arg(teacher->name, sittingKey);
    case Bar::OwnBranch:
        return u"%1 öğretmeninin branş dersi %2 oturumunda sınavda."_s.arg(teacher->name, sittingKey);
    case Bar::None:
        break;
    }
    // Duties in `moving` are about to be given up and must not count. When teacher 5 in one hall
    // swaps with teacher 8 in another hall of the same sitting, each already sits there, and
    // without the exception both would be refused.
    for (const Duty &d : week.duties) {
        if (d.teacher == teacherId && d.sitting == sittingKey && !moving.contains(d))
            return u"%1, %2 oturumunda zaten %3 salonunda görevli."_s.arg(teacher->name, sittingKey, d.hall);
    }
    return {};
}

// The old teacher is part of the condition, so a duty changed elsewhere matches no row. The throw
// then leaves the caller before its commit, which also drops the updates made earlier in that
// transaction.
void updateDuty(store::Store &store, const Duty &from, int teacher)
{
    const int changed
        = store.exec(u"update gozetmen_gorevi set ogretmen_no = ? where oturum = ? and salon = ? and ogretmen_no = ?"_s,
            {teacher, from.sitting, from.hall, from.teacher});
    if (changed != 1)
        throw store::StoreError(
            u"%1 oturumunun %2 salonundaki görev başka bir bilgisayarda değiştirildi; "
            "liste yenilenip yeniden deneyiniz. Hiçbir görev değiştirilmedi."_s.arg(from.sitting, from.hall));
}

} // namespace

QString swapRefusal(const Week &week, const Duty &a, const Duty &b)
{
    if (a.teacher == b.teacher)
        return u"İki görev aynı öğretmenin; değiştirilecek bir şey yok."_s;
    if (a.sitting == b.sitting && a.hall == b.hall)
        return u"İki öğretmen aynı salonda; değiştirilecek bir şey yok."_s;
    // Each teacher is checked against the other's sitting. Duty limits need no check, because a
    // swap leaves both counts as they were.
    if (QString why = barText(week, b.teacher, a.sitting, {a, b}); !why.isEmpty())
        return why;
    return barText(week, a.teacher, b.sitting, {a, b});
}

QString replaceRefusal(const Week &week, const Duty &duty, int teacher)
{
    if (teacher == duty.teacher)
        return u"Seçilen öğretmen bu görevde zaten."_s;
    if (QString why = barText(week, teacher, duty.sitting, {duty}); !why.isEmpty())
        return why;
    const Teacher *chosen = teacherOf(week, teacher);
    // `chosen` cannot be null here, since barText has already refused an unknown teacher. A limit
    // of 0 means none; with a limit of 4, a teacher holding 3 duties passes and one holding 4 is
    // refused.
    if (chosen->dutyLimit > 0 && dutyCount(week, teacher) >= chosen->dutyLimit)
        return u"%1 görev sınırına (%2) ulaştı."_s.arg(chosen->name).arg(chosen->dutyLimit);
    return {};
}

QList<int> replacementCandidates(const Week &week, const Duty &duty)
{
    QList<std::pair<int, int>> free; // count, id
    for (const Teacher &teacher : week.teachers) {
        if (replaceRefusal(week, duty, teacher.id).isEmpty())
            free.append({dutyCount(week, teacher.id), teacher.id});
    }
    // A stable sort by count alone keeps teachers with equal counts in the week's order: ids 7, 5,
    // 3 with 2, 0, 2 duties come out as 5, 7, 3.
    std::stable_sort(free.begin(), free.end(), [](const auto &x, const auto &y) { return x.first < y.first; });
    QList<int> ids;
    for (const auto &[count, id] : free)
        ids.append(id);
    return ids;
}

void swapDuties(store::Store &store, const Duty &a, const Duty &b)
{
    store::Transaction transaction(store);
    // Through a number no teacher has, so the two rows never match each other's update.
    updateDuty(store, a, -1);
    updateDuty(store, b, a.teacher);
    // The first duty is now stored under -1, so it has to be looked up by that number. For
    // teachers 5 and 8 the steps are: a from 5 to -1, b from 8 to 5, a from -1 to 8.
    updateDuty(store, {a.sitting, a.hall, -1}, b.teacher);
    transaction.commit();
}

void replaceDuty(store::Store &store, const Duty &duty, int teacher)
{
    store::Transaction transaction(store);
    updateDuty(store, duty, teacher);
    transaction.commit();
}

} // namespace korvel::invigilation
