#pragma once

#include "store/TurkishOrder.h"

#include <QString>
#include <QStringList>
#include <array>

namespace korvel::registry {

// A class name is its level, "/" and its branch: 9/A, 10/B, HAZIRLIK/A,
// 11/YOK. Every part of the program reads a name through these.

// The text before the first "/"; empty when the name has none (9-A, 9A).
QString levelOf(const QString &className);

// The text after the first "/"; the whole name when it has none.
QString branchOf(const QString &className);

// Level, "/" and branch: 9 and A give 9/A.
QString joinClassName(const QString &level, const QString &branch);

// The level, or the whole name of a class without "/": what seats compare
// to tell whether their students are of one level.
QString levelOrName(const QString &className);

// The school's four grades, in the order their controls stand.
inline constexpr std::array<int, 4> schoolGrades{9, 10, 11, 12};

// The grade of a class: its level read as a whole number ("09" is 9) when
// that is 9 to 12; 0 for any other level (HAZIRLIK, 8, 13) and a name
// without "/".
int gradeOf(const QString &className);

// The school's class order: 9/A, 9/B, 10/A, ..., HAZIRLIK/A (numbers by
// value, letters by the Turkish alphabet); equal names keep their order.
void sortClassNames(QStringList &names);

template <class Item, class Name> void sortByClassName(QList<Item> &items, Name name)
{
    store::sortTurkishBy(items, name);
}

} // namespace korvel::registry
