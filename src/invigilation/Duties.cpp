/*
 * Plans which teacher keeps watch in which hall. planDuties first sorts the stored duties into
 * kept and dropped, then lets one flow over all planned sittings choose the teachers for the open
 * places, and last seats them hall by hall in the order of the sittings. Board carries the state
 * between these steps: the duties of each sitting and the count of each teacher. The order
 * matters, since the flow prices a new duty by the duties already counted. Places left without a
 * teacher become shortfalls with a reason.
 */
#include "invigilation/Duties.h"

#include "invigilation/CheapestFlow.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::invigilation {

// Takes what follows the first " - " of the title, so "A - B - C" gives "B - C"; a title without
// one falls back to the lessons.
QString PlanSitting::exams() const
{
    return title.contains(u" - "_s) ? title.section(u" - "_s, 1) : lessons.join(u", "_s);
}

// An entry without an hour bars the whole day, one with an hour just the sitting at that hour.
bool Teacher::isUnavailable(const PlanSitting &sitting) const
{
    return std::any_of(unavailable.begin(), unavailable.end(),
        [&](const Unavailable &u) { return u.date == sitting.date && (u.hour.isEmpty() || u.hour == sitting.hour); });
}

bool sameLesson(const QString &a, const QString &b)
{
    // Turkish rules pair "I" with "ı" and "İ" with "i", which the general rules do not, so "FİZİK"
    // and "Fizik" are the same lesson.
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    return turkish.toLower(a.trimmed()) == turkish.toLower(b.trimmed());
}

// Returns the first bar that applies, so an exempt teacher who is also unavailable counts as
// exempt. The duty limit and a duty in the same sitting are not looked at here; callers test them
// with underLimit and onDuty.
Bar barFrom(const Teacher &teacher, const PlanSitting &sitting, const PlanRules &rules)
{
    if (teacher.exempt)
        return Bar::Exempt;
    if (teacher.isUnavailable(sitting))
        return Bar::Unavailable;
    if (rules.avoidOwnBranch && !teacher.branch.trimmed().isEmpty()
        && std::any_of(sitting.lessons.begin(), sitting.lessons.end(),
            [&](const QString &lesson) { return sameLesson(lesson, teacher.branch); }))
        return Bar::OwnBranch;
    return Bar::None;
}

// A number set for the hall wins over the rule. With twoAbove at 30, 30 seated need one
// invigilator and 31 need two.
int invigilatorsNeeded(int seated, int twoAbove, int setForHall)
{
    if (setForHall > 0)
        return setForHall;
    return seated > twoAbove ? 2 : 1;
}

namespace {

// The plan's working state: duties by sitting, counts by teacher.
struct Board
{
    // A reference, so the input has to outlive the board.
    const PlanInput &input;
    QHash<int, int> teacherIndex; // id -> index in input.teachers
    // Counts kept and newly placed duties alike.
    QList<int> counts; // per teacher index
    QList<QList<Duty>> bySitting; // per sitting index, in hall order once placed
    QList<Duty> elsewhere; // stored duties of sittings not in the week, kept
    PlanResult result;

    explicit Board(const PlanInput &in)
        : input(in)
        , counts(in.teachers.size(), 0)
        , bySitting(in.sittings.size())
    {
        for (qsizetype t = 0; t < in.teachers.size(); ++t)
            teacherIndex.insert(in.teachers[t].id, int(t));
    }

    // An empty input.only means that the whole week is planned.
    bool planned(const PlanSitting &sitting) const { return input.only.isEmpty() || input.only == sitting.key(); }

    // Takes the teacher's id, whereas underLimit takes the index.
    bool onDuty(int sitting, int teacherId) const
    {
        const QList<Duty> &duties = bySitting[sitting];
        return std::any_of(duties.begin(), duties.end(), [teacherId](const Duty &d) { return d.teacher == teacherId; });
    }

    int inHall(int sitting, const QString &hall) const
    {
        const QList<Duty> &duties = bySitting[sitting];
        return int(std::count_if(duties.begin(), duties.end(), [&](const Duty &d) { return d.hall == hall; }));
    }

    // A limit of 0 or less means no limit. With a limit of 3, a teacher with 2 duties may take one
    // more and a teacher with 3 may not.
    bool underLimit(int t) const
    {
        const int limit = input.teachers[t].dutyLimit;
        return limit <= 0 || counts[t] < limit;
    }

    // Whether a stored duty of a planned sitting still holds beside the duties kept so far.
    bool holds(int s, const Duty &duty) const
    {
        const PlanSitting &sitting = input.sittings[s];
        const auto hall = std::find_if(
            sitting.halls.begin(), sitting.halls.end(), [&](const PlanHall &h) { return h.name == duty.hall; });
        const auto t = teacherIndex.constFind(duty.teacher);
        // The order of the tests matters: hall and t may be read only after both are known to have
        // been found.
        return hall != sitting.halls.end() && t != teacherIndex.constEnd()
            && barFrom(input.teachers[*t], sitting, input.rules) == Bar::None && !onDuty(s, duty.teacher)
            && inHall(s, duty.hall) < hall->needed && underLimit(*t);
    }

    void keep(int s, const Duty &duty)
    {
        bySitting[s].append(duty);
        // A teacher no longer in the input keeps the duty, but there is no count to raise.
        if (const auto t = teacherIndex.constFind(duty.teacher); t != teacherIndex.constEnd())
            ++counts[*t];
    }

    void sortStored()
    {
        QHash<QString, int> sittingIndex;
        for (qsizetype s = 0; s < input.sittings.size(); ++s)
            sittingIndex.insert(input.sittings[s].key(), int(s));
        QList<QList<Duty>> storedBySitting(input.sittings.size());
        for (const Duty &duty : input.stored) {
            const auto s = sittingIndex.constFind(duty.sitting);
            if (s == sittingIndex.constEnd()) {
                // When the whole week is planned, a duty of an unknown sitting is dropped; when
                // one sitting is planned, it is handed back unchanged.
                if (input.only.isEmpty())
                    ++result.dropped;
                else
                    elsewhere.append(duty);
            } else if (!planned(input.sittings[*s])) {
                // Sittings outside the plan keep their duties without being tested by holds.
                keep(*s, duty);
            } else {
                storedBySitting[*s].append(duty);
            }
        }
        // Counts of the sittings left alone first, so that a limit sees them.
        for (qsizetype s = 0; s < input.sittings.size(); ++s) {
            // Taken in stored order, and each kept duty weighs on the next: of two duties of one
            // teacher in the same sitting, the first can stay and the second is dropped.
            for (const Duty &duty : storedBySitting[s]) {
                if (holds(int(s), duty)) {
                    keep(int(s), duty);
                    ++result.kept;
                } else {
                    ++result.dropped;
                }
            }
        }
    }

    int openSlots(int s) const
    {
        int open = 0;
        for (const PlanHall &hall : input.sittings[s].halls)
            open += std::max(0, hall.needed - inHall(s, hall.name));
        return open;
    }

    // Who fills the open places: a flow from the sittings to the teachers,
    // each teacher's n-th duty costing 2n - 1, so the cheapest full flow has
    // the least sum of squared counts.
    QList<QList<int>> chooseTeachers()
    {
        const int sittings = int(input.sittings.size());
        const int teachers = int(input.teachers.size());
        // Nodes are the source, the sittings, the teachers and the sink. With 2 sittings and 3
        // teachers these are 0, 1 to 2, 3 to 5 and 6.
        const int source = 0;
        const int sink = sittings + teachers + 1;
        CheapestFlow flow(sink + 1);
        // The number of planned sittings each teacher could take, which bounds the edges to the
        // sink.
        QList<int> eligible(teachers, 0);
        QList<std::pair<int, std::pair<int, int>>> choices; // edge, (sitting, teacher)
        for (int s = 0; s < sittings; ++s) {
            if (!planned(input.sittings[s]))
                continue;
            const int open = openSlots(s);
            if (open == 0)
                continue;
            // No more teachers are chosen for a sitting than it has open places.
            flow.addEdge(source, 1 + s, open, 0);
            for (int t = 0; t < teachers; ++t) {
                const Teacher &teacher = input.teachers[t];
                if (barFrom(teacher, input.sittings[s], input.rules) != Bar::None || onDuty(s, teacher.id))
                    continue;
                // Capacity 1 keeps a teacher from being chosen twice for one sitting.
                choices.append({flow.addEdge(1 + s, 1 + sittings + t, 1, 0), {s, t}});
                ++eligible[t];
            }
        }
        for (int t = 0; t < teachers; ++t) {
            const int limit = input.teachers[t].dutyLimit;
            // With 1 duty already, a limit of 3 and 5 possible sittings, most is 3, so the loop
            // adds the second and third duty at costs 3 and 5. A teacher already at the limit gets
            // no edge and cannot be chosen.
            const int most = limit > 0 ? std::min(limit, counts[t] + eligible[t]) : counts[t] + eligible[t];
            for (int n = counts[t] + 1; n <= most; ++n)
                flow.addEdge(1 + sittings + t, sink, 1, 2LL * n - 1);
        }
        flow.run(source, sink);
        QList<QList<int>> chosen(sittings);
        // Holds teacher indexes, not ids; place turns them into ids.
        for (const auto &[edge, pair] : choices) {
            if (flow.flowOn(edge) > 0)
                chosen[pair.first].append(pair.second);
        }
        return chosen;
    }

    // The open places of a sitting, halls without anyone first.
    QStringList slotsOf(int s) const
    {
        QStringList places;
        const PlanSitting &sitting = input.sittings[s];
        int rounds = 0;
        for (const PlanHall &hall : sitting.halls)
            rounds = std::max(rounds, hall.needed);
        // Goes round by round instead of hall by hall. With A needing 2, B needing 1 and nobody
        // placed, the order is A, B, A; with one already in A it is B, A.
        for (int round = 0; round < rounds; ++round) {
            for (const PlanHall &hall : sitting.halls) {
                if (round >= inHall(s, hall.name) && round < hall.needed)
                    places.append(hall.name);
            }
        }
        return places;
    }

    // Places the chosen teachers in the sitting's open halls, each away from
    // the hall of their duty before where a swap allows it.
    void place(int s, const QList<int> &chosen, QHash<int, QString> &lastHall)
    {
        QStringList places = slotsOf(s);
        QList<int> ids;
        for (const int t : chosen)
            ids.append(input.teachers[t].id);
        QList<int> slotTeacher;
        QList<bool> taken(ids.size(), false);
        // There may be fewer teachers than places. The places at the end then stay open, and as
        // slotsOf puts halls without anyone first, those are filled first.
        for (qsizetype i = 0; i < places.size() && i < ids.size(); ++i) {
            qsizetype pick = -1;
            // Prefers the first free teacher who was not in this hall last time.
            for (qsizetype k = 0; k < ids.size() && pick < 0; ++k) {
                if (!taken[k] && lastHall.value(ids[k]) != places[i])
                    pick = k;
            }
            // If every free teacher was here last time, the first of them is taken. There is one,
            // since fewer than ids.size() have been placed so far.
            for (qsizetype k = 0; k < ids.size() && pick < 0; ++k) {
                if (!taken[k])
                    pick = k;
            }
            taken[pick] = true;
            slotTeacher.append(ids[pick]);
        }
        const auto repeats = [&](qsizetype i, int id) { return lastHall.value(id) == places[i]; };
        // Mends repeats the first pass left. Say X was last in C and Y in B: X gets A, and Y is
        // left with B again. Swapping puts Y in A and X in B. A swap is made only if neither of
        // the two then repeats a hall.
        for (qsizetype i = 0; i < slotTeacher.size(); ++i) {
            for (qsizetype j = 0; j < slotTeacher.size() && repeats(i, slotTeacher[i]); ++j) {
                if (!repeats(i, slotTeacher[j]) && !repeats(j, slotTeacher[i]))
                    std::swap(slotTeacher[i], slotTeacher[j]);
            }
        }
        const QString key = input.sittings[s].key();
        for (qsizetype i = 0; i < slotTeacher.size(); ++i) {
            bySitting[s].append({key, places[i], slotTeacher[i]});
            ++counts[teacherIndex.value(slotTeacher[i])];
            ++result.added;
        }
        // Runs after the duties above are stored, because whyShort looks at who is already on duty
        // in this sitting.
        for (qsizetype i = slotTeacher.size(); i < places.size(); ++i)
            noteShortfall(s, places[i]);
    }

    // Keeps one entry per sitting and hall: a second empty place raises its missing to 2 and
    // leaves the reason as first worked out.
    void noteShortfall(int s, const QString &hall)
    {
        const QString key = input.sittings[s].key();
        for (Shortfall &known : result.shortfalls) {
            if (known.sitting == key && known.hall == hall) {
                ++known.missing;
                return;
            }
        }
        result.shortfalls.append({key, hall, 1, whyShort(s)});
    }

    QString whyShort(int s) const
    {
        const PlanSitting &sitting = input.sittings[s];
        int busy = 0, unavailable = 0, atLimit = 0, ownBranch = 0, exempt = 0;
        for (qsizetype t = 0; t < input.teachers.size(); ++t) {
            const Teacher &teacher = input.teachers[t];
            switch (barFrom(teacher, sitting, input.rules)) {
            case Bar::Exempt:
                ++exempt;
                break;
            case Bar::Unavailable:
                ++unavailable;
                break;
            case Bar::OwnBranch:
                ++ownBranch;
                break;
            case Bar::None:
                // Teachers without a bar are told apart by what else holds them: a duty in this
                // same sitting comes before the limit, so nobody is counted twice.
                if (onDuty(s, teacher.id))
                    ++busy;
                else if (!underLimit(int(t)))
                    ++atLimit;
            }
        }
        // Without teachers every count would be 0 and the list of reasons empty, so this case has
        // its own text.
        if (input.teachers.isEmpty())
            return u"kayıtlı öğretmen yok"_s;
        QStringList parts;
        const auto add = [&parts](int n, const QString &text) {
            // Reasons that apply to nobody are left out of the text.
            if (n > 0)
                parts << text.arg(n);
        };
        add(busy, u"%1 öğretmen bu oturumda başka salonda görevli"_s);
        add(unavailable, u"%1 öğretmen bu oturuma giremez"_s);
        add(atLimit, u"%1 öğretmen görev sınırında"_s);
        add(ownBranch, u"%1 öğretmenin branş dersi bu oturumda sınavda"_s);
        add(exempt, u"%1 öğretmen görevden muaf"_s);
        return u"boşta uygun öğretmen yok: "_s + parts.join(u", "_s);
    }
};

} // namespace

PlanResult planDuties(const PlanInput &input)
{
    Board board(input);
    board.sortStored();
    // Chosen for all planned sittings at once, before any hall is given out, so that duties are
    // evened out over the week and not sitting by sitting.
    const QList<QList<int>> chosen = board.chooseTeachers();
    QHash<int, QString> lastHall;
    // lastHall means the hall of the nearest earlier sitting in input order, so the sittings have
    // to be walked in that order.
    for (qsizetype s = 0; s < input.sittings.size(); ++s) {
        if (board.planned(input.sittings[s]))
            board.place(int(s), chosen[s], lastHall);
        // Sittings outside the plan are noted too, so that a planned one after them avoids their
        // halls.
        for (const Duty &duty : board.bySitting[s])
            lastHall.insert(duty.teacher, duty.hall);
    }
    PlanResult result = board.result;
    // The duties are gathered sitting by sitting, the ones kept before the ones added; those of
    // sittings outside the input follow at the end.
    for (const QList<Duty> &duties : board.bySitting)
        result.duties += duties;
    result.duties += board.elsewhere;
    return result;
}

QString shortfallText(const Shortfall &shortfall)
{
    // The reason goes in last, so that a percent sign in it is not taken for a place marker.
    return u"%1 - %2: %3 gözetmen eksik (%4)."_s.arg(shortfall.sitting, shortfall.hall)
        .arg(shortfall.missing)
        .arg(shortfall.reason);
}

} // namespace korvel::invigilation
