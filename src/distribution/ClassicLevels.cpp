/*
 * Groups the chosen classes into levels by the digits in their names and sums each level's
 * students, as the starting state that placeStudents then works down.
 */
#include "distribution/ClassicLevels.h"

#include "distribution/LevelOrder.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvel::distribution {

QString levelKey(const QString &className)
{
    QString key;
    for (const QChar c : className) {
        // Only the digits 0 to 9 count, wherever they stand, so 9/A2 gives 92 and forms a level
        // apart from 9/A.
        if (c >= u'0' && c <= u'9')
            key.append(c);
    }
    return key;
}

QList<ClassicLevel> buildLevels(const QList<ChosenClass> &classes)
{
    QList<ClassicLevel> levels;
    for (const ChosenClass &chosen : classes) {
        const QString key = levelKey(chosen.className);
        auto level = std::find_if(levels.begin(), levels.end(), [&key](const ClassicLevel &l) { return l.key == key; });
        // insert may move the list's storage, so its returned iterator replaces the old one.
        if (level == levels.end())
            level = levels.insert(levels.end(), ClassicLevel{key, 0, 0, {}});
        // 9/A with 30 students and 9/B with 28 leave level 9 with 58.
        level->left += chosen.size;
        level->branches.append({chosen.className, chosen.size, 0});
    }
    return levels;
}

void orderLevels(QList<ClassicLevel> &levels)
{
    orderByStudentsLeft(levels);
}

QString levelsLabel(const QList<ClassicLevel> &levels)
{
    QString label = QString::number(levels.size()) + u" ("_s;
    for (const ClassicLevel &level : levels)
        label += level.key + u' ';
    return label + u" )"_s;
}

// Gives 0 when there are no levels.
int mostBranches(const QList<ClassicLevel> &levels)
{
    qsizetype most = 0;
    for (const ClassicLevel &level : levels)
        most = std::max(most, level.branches.size());
    return int(most);
}

} // namespace korvel::distribution
