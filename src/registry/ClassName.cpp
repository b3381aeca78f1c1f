/*
 * Splits class names at the first "/" and joins them again; the grade is derived from the level
 * part.
 */
#include "registry/ClassName.h"

#include "store/Values.h"

#include <algorithm>

namespace korvel::registry {

QString levelOf(const QString &className)
{
    const qsizetype slash = className.indexOf(u'/');
    return slash < 0 ? QString() : className.left(slash);
}

QString branchOf(const QString &className)
{
    // Without a "/" indexOf gives -1, so mid(0) returns the whole name.
    return className.mid(className.indexOf(u'/') + 1);
}

QString joinClassName(const QString &level, const QString &branch)
{
    return level + u'/' + branch;
}

QString levelOrName(const QString &className)
{
    return className.contains(u'/') ? levelOf(className) : className;
}

int gradeOf(const QString &className)
{
    const QString level = levelOf(className);
    if (!store::isWholeNumber(level))
        return 0;
    const qint64 grade = store::wholeNumber(level);
    // Compared as a 64-bit value and narrowed only after a match, so a huge level cannot wrap
    // round into 9 to 12.
    return std::find(schoolGrades.begin(), schoolGrades.end(), grade) != schoolGrades.end() ? int(grade) : 0;
}

void sortClassNames(QStringList &names)
{
    store::sortTurkish(names);
}

} // namespace korvel::registry
