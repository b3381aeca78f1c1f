#pragma once

#include "distribution/ClassicPlan.h"

#include <QList>
#include <QString>

namespace korvel::distribution {

// The digits of a class name, in order: 9/A gives 9, 10/B gives 10, and a
// name without digits gives empty text.
QString levelKey(const QString &className);

struct ClassicBranch
{
    QString className;
    int size = 0;
    int placed = 0;
};

// One level of a classic run: the classes sharing a level key.
struct ClassicLevel
{
    QString key;
    int left = 0;
    // Where the search for the level's next class starts; carries over from room to room.
    int pointer = 0;
    QList<ClassicBranch> branches;
};

// One level per distinct key, in order of first appearance; its classes in list order.
QList<ClassicLevel> buildLevels(const QList<ChosenClass> &classes);

// Largest number of students left first (see LevelOrder.h).
void orderLevels(QList<ClassicLevel> &levels);

// The level count with the keys, as the window shows it: "2 (9 10  )".
QString levelsLabel(const QList<ClassicLevel> &levels);

int mostBranches(const QList<ClassicLevel> &levels);

} // namespace korvel::distribution
