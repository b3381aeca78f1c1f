/*
 * Groups and sums the wizard's class and hall lists in memory, without the store. The level order
 * these functions give matters beyond display, because planPlaceholders picks a level by its
 * position in levelCounts.
 */
#include "distribution/WizardLists.h"

namespace korvel::distribution {

QStringList distinctLevels(const QStringList &levels)
{
    QStringList distinct;
    for (const QString &level : levels) {
        if (!distinct.contains(level))
            distinct.append(level);
    }
    return distinct;
}

QList<LevelCount> levelCounts(const QList<WizardClass> &classes)
{
    QList<LevelCount> counts;
    for (const WizardClass &c : classes) {
        auto found
            = std::find_if(counts.begin(), counts.end(), [&c](const LevelCount &l) { return l.level == c.level; });
        if (found == counts.end())
            counts.append({c.level, c.toSeat});
        else
            found->count += c.toSeat;
    }
    return counts;
}

ClassTotals classTotals(const QList<WizardClass> &classes)
{
    ClassTotals totals;
    for (const WizardClass &c : classes) {
        totals.students += c.students;
        totals.seated += c.toSeat;
    }
    // Exempt students are derived, not counted: 30 students with 27 to seat leave 3 exempt.
    totals.exempt = totals.students - totals.seated;
    totals.classes = classes.size();
    return totals;
}

HallTotals hallTotals(const QList<WizardHall> &halls)
{
    HallTotals totals;
    for (const WizardHall &h : halls) {
        totals.capacity += h.capacity;
        // runWizard sums halls twice, with the open seats as asked and again after they were cut
        // to the usable ones.
        totals.openSeats += h.openSeats;
    }
    totals.halls = halls.size();
    return totals;
}

} // namespace korvel::distribution
