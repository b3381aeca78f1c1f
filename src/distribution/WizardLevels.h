#pragma once

#include "distribution/WizardLists.h"
#include "registry/ClassName.h"

namespace korvel::distribution {

// One level of a run: its branches take turns from the pointer on.
struct RunLevel
{
    QString level;
    qint64 left = 0; // students of the level not yet seated
    QStringList branches;
    qsizetype pointer = 0;

    QString className() const { return registry::joinClassName(level, branches[pointer]); }
    void advance() { pointer = (pointer + 1) % branches.size(); }
};

// The levels of the chosen classes in order of first appearance, each with
// its rows' branches in list order.
QList<RunLevel> buildRunLevels(const QList<WizardClass> &classes);

// Most students left first (see LevelOrder.h).
void orderRunLevels(QList<RunLevel> &levels);

} // namespace korvel::distribution
