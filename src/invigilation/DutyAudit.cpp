/*
 * Checks a finished duty list against the plan's rules and turns the outcome into text.
 * auditDuties first indexes the sittings, teachers and duty counts in a Lookup, because the checks
 * read from it, then gathers a RuleCheck per rule with the breaches found. spreadGroups separately
 * judges how even the counts are among teachers who could sit in the same sittings. auditText
 * prints the result, and sound() condenses it to a yes or no.
 */
#include "invigilation/DutyAudit.h"

#include <QHash>
#include <QMap>
#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace korvel::invigilation {

namespace {

// Holds pointers into the lists given to auditDuties, so those lists must stay alive and unchanged
// while it is in use. Of two sittings with one key, or two teachers with one id, the later stays
// in the index.
struct Lookup
{
    QHash<QString, const PlanSitting *> sittings;
    QHash<int, const Teacher *> teachers;
    QHash<int, int> counts;
};

QString nameOf(const Lookup &lookup, int id)
{
    // An id without a teacher gives a null pointer; the text then names the id itself, so the duty
    // can still be reported.
    const Teacher *teacher = lookup.teachers.value(id);
    return teacher ? teacher->name : u"kayıtlı olmayan öğretmen %1"_s.arg(id);
}

RuleCheck oneHallASitting(const Lookup &lookup, const QList<Duty> &duties)
{
    RuleCheck check{u"Bir öğretmen bir oturumda tek salonda"_s, {}};
    // A sorted map keeps the breaches in a fixed order, by sitting text and then teacher id.
    // Teacher 7 with halls A and B in one sitting gives a list of two and so one breach.
    QMap<std::pair<QString, int>, QStringList> halls;
    for (const Duty &d : duties)
        halls[{d.sitting, d.teacher}].append(d.hall);
    for (auto i = halls.cbegin(); i != halls.cend(); ++i) {
        if (i.value().size() > 1)
            check.breaches << u"%1: %2 (%3)"_s.arg(
                nameOf(lookup, i.key().second), i.key().first, i.value().join(u", "_s));
    }
    return check;
}

RuleCheck barsKept(
    const Lookup &lookup, const QList<Duty> &duties, const PlanRules &rules, Bar bar, const QString &rule)
{
    RuleCheck check{rule, {}};
    for (const Duty &d : duties) {
        const Teacher *teacher = lookup.teachers.value(d.teacher);
        const PlanSitting *sitting = lookup.sittings.value(d.sitting);
        // barFrom gives a single Bar, so a duty is reported under one rule even if several reasons
        // apply. Duties with an unknown teacher or sitting are passed over here; knownPlaces
        // reports them.
        if (teacher && sitting && barFrom(*teacher, *sitting, rules) == bar)
            check.breaches << u"%1: %2, %3"_s.arg(teacher->name, d.sitting, d.hall);
    }
    return check;
}

RuleCheck limitsKept(const Lookup &lookup, const QList<Teacher> &teachers)
{
    RuleCheck check{u"Görev sınırı aşılmadı"_s, {}};
    for (const Teacher &t : teachers) {
        const int count = lookup.counts.value(t.id);
        // Reaching the limit is allowed: with a limit of 4, four duties pass and five are a
        // breach.
        if (t.dutyLimit > 0 && count > t.dutyLimit)
            check.breaches << u"%1: %2 görev, sınırı %3"_s.arg(t.name).arg(count).arg(t.dutyLimit);
    }
    return check;
}

RuleCheck hallsFilled(const QList<PlanSitting> &sittings, const QList<Duty> &duties)
{
    RuleCheck check{u"Her salonda gereken sayıda gözetmen var"_s, {}};
    // Keyed by sitting and hall together, since a hall name can recur in other sittings. A hall
    // with no duty reads as 0, so one that needs 2 is reported as 2 missing.
    QHash<std::pair<QString, QString>, int> inHall;
    for (const Duty &d : duties)
        ++inHall[{d.sitting, d.hall}];
    for (const PlanSitting &s : sittings) {
        for (const PlanHall &h : s.halls) {
            const int has = inHall.value({s.key(), h.name});
            if (has < h.needed)
                check.breaches << u"%1 - %2: %3 gözetmen eksik"_s.arg(s.key(), h.name).arg(h.needed - has);
        }
    }
    return check;
}

RuleCheck knownPlaces(const Lookup &lookup, const QList<Duty> &duties)
{
    RuleCheck check{u"Her görev takvimdeki bir oturumda ve kayıtlı bir öğretmende"_s, {}};
    for (const Duty &d : duties) {
        const PlanSitting *s = lookup.sittings.value(d.sitting);
        // The null test comes first, so an unknown sitting is not dereferenced. The hall has to
        // belong to this very sitting, not just to some sitting of the week.
        const bool hallUsed
            = s && std::any_of(s->halls.begin(), s->halls.end(), [&](const PlanHall &h) { return h.name == d.hall; });
        if (!hallUsed || !lookup.teachers.contains(d.teacher))
            check.breaches << u"%1: %2, %3"_s.arg(nameOf(lookup, d.teacher), d.sitting, d.hall);
    }
    return check;
}

RuleCheck noHallTwiceInARow(const Lookup &lookup, const QList<PlanSitting> &sittings, const QList<Duty> &duties)
{
    RuleCheck check{u"Aynı salonda üst üste görev yok (başkası alabildiği sürece)"_s, {}};
    // The hall of each teacher's latest duty so far, which may lie several sittings back. This
    // relies on the sittings being in time order.
    QHash<int, QString> last;
    for (const PlanSitting &s : sittings) {
        QList<Duty> here;
        for (const Duty &d : duties) {
            if (d.sitting == s.key())
                here.append(d);
        }
        for (const Duty &d : here) {
            if (last.value(d.teacher) != d.hall)
                continue;
            // Another teacher of the sitting could have swapped with this one.
            const bool swappable = std::any_of(here.begin(), here.end(), [&](const Duty &o) {
                // The swap must leave neither teacher repeating a hall. Say teacher 1 had A and
                // has A again, while teacher 2 has B. If 2 came from C, they could swap, so it is
                // a breach; if 2 also came from A, a swap would only move the repeat.
                return o.hall != d.hall && last.value(o.teacher) != d.hall && last.value(d.teacher) != o.hall;
            });
            if (swappable)
                check.breaches << u"%1: %2, %3"_s.arg(nameOf(lookup, d.teacher), s.key(), d.hall);
        }
        // Done after the whole sitting is checked, because the swap test needs the halls its
        // teachers had before this sitting.
        for (const Duty &d : here)
            last.insert(d.teacher, d.hall);
    }
    return check;
}

QList<SpreadGroup> spreadGroups(
    const QList<PlanSitting> &sittings, const QList<Teacher> &teachers, const Lookup &lookup, const PlanRules &rules)
{
    QMap<QString, QList<const Teacher *>> byFreedom;
    for (const Teacher &t : teachers) {
        if (t.exempt)
            continue;
        // One character per sitting, 1 where the teacher is free: barred from the second of three
        // gives "101". Teachers with equal strings can take the same sittings, so their counts can
        // fairly be compared.
        QString freedom;
        for (const PlanSitting &s : sittings)
            freedom += barFrom(t, s, rules) == Bar::None ? u'1' : u'0';
        byFreedom[freedom].append(&t);
    }
    QList<SpreadGroup> groups;
    for (const QList<const Teacher *> &members : byFreedom) {
        if (members.size() < 2)
            continue;
        SpreadGroup group;
        group.smallest = std::numeric_limits<int>::max();
        // The range among teachers still below their limit. If none are, these keep their start
        // values, the difference is negative, and the limits are taken as the explanation.
        int freeSmallest = std::numeric_limits<int>::max();
        int freeLargest = 0;
        QStringList atLimit;
        for (const Teacher *t : members) {
            const int count = lookup.counts.value(t->id);
            group.teachers << t->name;
            group.smallest = std::min(group.smallest, count);
            group.largest = std::max(group.largest, count);
            if (t->dutyLimit > 0 && count >= t->dutyLimit) {
                atLimit << t->name;
            } else {
                freeSmallest = std::min(freeSmallest, count);
                freeLargest = std::max(freeLargest, count);
            }
        }
        if (!group.even()) {
            // Counts 2, 4 and 5 with the first at a limit of 2 lie 3 apart, but the other two only
            // 1, so the limit explains the gap. Without that limit the second note gives the
            // difference, 3.
            if (!atLimit.isEmpty() && freeLargest - freeSmallest <= 1)
                group.note = u"görev sınırına ulaşanlar (%1) dışında fark en çok bir"_s.arg(atLimit.join(u", "_s));
            else
                group.note = u"fark %1: daha dengeli dağıtılabilir (yeniden planlamada korunan görevler)"_s.arg(
                    group.largest - group.smallest);
        }
        groups.append(group);
    }
    return groups;
}

} // namespace

bool DutyAudit::sound() const
{
    // Recognises the limit note of spreadGroups by its opening words. Rewording that note without
    // changing this would make groups held back by limits count as unsound.
    return std::all_of(rules.begin(), rules.end(), [](const RuleCheck &r) { return r.kept(); })
        && std::all_of(groups.begin(), groups.end(),
            [](const SpreadGroup &g) { return g.even() || g.note.startsWith(u"görev sınırına"_s); });
}

DutyAudit auditDuties(const QList<PlanSitting> &sittings, const QList<Teacher> &teachers, const QList<Duty> &duties,
    const PlanRules &rules)
{
    Lookup lookup;
    for (const PlanSitting &s : sittings)
        lookup.sittings.insert(s.key(), &s);
    for (const Teacher &t : teachers)
        lookup.teachers.insert(t.id, &t);
    for (const Duty &d : duties)
        ++lookup.counts[d.teacher];

    DutyAudit audit;
    for (const Teacher &t : teachers) {
        // Leaving exempt teachers out keeps their zero counts from pulling the smallest down.
        if (!t.exempt)
            audit.loads.append({t.id, t.name, lookup.counts.value(t.id)});
    }
    // Puts the extremes at the two ends, read just below, and keeps teachers with equal counts in
    // the order given. With no loads both extremes stay 0.
    std::stable_sort(audit.loads.begin(), audit.loads.end(),
        [](const TeacherLoad &a, const TeacherLoad &b) { return a.count > b.count; });
    if (!audit.loads.isEmpty()) {
        audit.largest = audit.loads.first().count;
        audit.smallest = audit.loads.last().count;
    }
    audit.rules << oneHallASitting(lookup, duties)
                << barsKept(lookup, duties, rules, Bar::Unavailable, u"Giremeyeceği oturumda görev yok"_s)
                << barsKept(lookup, duties, rules, Bar::Exempt, u"Görevden muaf öğretmene görev yok"_s)
                << limitsKept(lookup, teachers) << hallsFilled(sittings, duties) << knownPlaces(lookup, duties);
    // Listed only when the rule is in force, so the text does not report on a rule nobody asked
    // for.
    if (rules.avoidOwnBranch)
        audit.rules << barsKept(lookup, duties, rules, Bar::OwnBranch, u"Branş dersinin sınavında görev yok"_s);
    audit.rules << noHallTwiceInARow(lookup, sittings, duties);
    audit.groups = spreadGroups(sittings, teachers, lookup, rules);
    return audit;
}

QString auditText(const DutyAudit &audit)
{
    QStringList lines;
    lines << u"Görev sayıları: en az %1, en çok %2 (fark %3)."_s.arg(audit.smallest)
                 .arg(audit.largest)
                 .arg(audit.largest - audit.smallest);
    for (const RuleCheck &rule : audit.rules) {
        if (rule.kept())
            lines << u"✓ %1."_s.arg(rule.rule);
        else
            lines << u"✗ %1: %2 yerde bozuluyor: %3."_s.arg(rule.rule)
                         .arg(rule.breaches.size())
                         .arg(rule.breaches.join(u"; "_s));
    }
    int uneven = 0;
    for (const SpreadGroup &group : audit.groups) {
        if (group.even())
            continue;
        ++uneven;
        // The numbers fill the first three places; note and names then go in with one call, so a
        // percent sign in either is not taken for a placeholder.
        lines << u"✗ Aynı oturumlara girebilen %1 öğretmenin görevleri %2 ile %3 arasında: %4 (%5)."_s
                     .arg(group.teachers.size())
                     .arg(group.smallest)
                     .arg(group.largest)
                     .arg(group.note, group.teachers.join(u", "_s));
    }
    if (uneven == 0)
        lines << u"✓ Aynı oturumlara girebilen öğretmenlerin görev sayıları en çok bir farklı."_s;
    lines << QString();
    lines << u"Öğretmenlerin görev sayıları:"_s;
    for (const TeacherLoad &load : audit.loads)
        lines << u"%1: %2"_s.arg(load.name).arg(load.count);
    return lines.join(u'\n');
}

} // namespace korvel::invigilation
