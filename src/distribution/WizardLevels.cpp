/*
 * Groups the chosen class rows by level for seatStudents, adding up the students to seat and
 * collecting the branches, and sorts the levels when a hall is begun.
 */
#include "distribution/WizardLevels.h"

#include "distribution/LevelOrder.h"

namespace korvel::distribution {

QList<RunLevel> buildRunLevels(const QList<WizardClass> &classes)
{
    QList<RunLevel> levels;
    for (const WizardClass &c : classes) {
        auto found = std::find_if(levels.begin(), levels.end(), [&c](const RunLevel &l) { return l.level == c.level; });
        if (found == levels.end()) {
            RunLevel level;
            level.level = c.level;
            levels.append(level);
            // Appending can move the list's storage, so the iterator is taken again.
            found = levels.end() - 1;
        }
        found->left += c.toSeat;
        found->branches.append(c.branch);
    }
    return levels;
}

void orderRunLevels(QList<RunLevel> &levels)
{
    orderByStudentsLeft(levels);
}

} // namespace korvel::distribution
