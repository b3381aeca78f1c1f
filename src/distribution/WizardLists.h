#pragma once

#include "registry/ClassName.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace korvel::distribution {

// One row of the wizard's chosen class list.
struct WizardClass
{
    QString level;
    QString branch;
    qint64 students = 0; // every student of the class, exempt ones included
    qint64 toSeat = 0; // the students to seat

    QString name() const { return registry::joinClassName(level, branch); }
};

// One row of the wizard's chosen hall list.
struct WizardHall
{
    QString number;
    QString place; // salon_yeri, written into every seat's row
    qint64 capacity = 0;
    qint64 openSeats = 0;
    // The seat numbers a run gives out here, in order: the first open seats
    // of the hall's usable seats. Filled by the run.
    QList<int> seats = {};
};

// The distinct texts, in order of first appearance.
QStringList distinctLevels(const QStringList &levels);

// Students to seat per level, levels in order of first appearance.
struct LevelCount
{
    QString level;
    qint64 count = 0;
};
QList<LevelCount> levelCounts(const QList<WizardClass> &classes);

struct ClassTotals
{
    qint64 students = 0; // sum of Mevcut
    qint64 seated = 0; // sum of Girecek Öğrenci Sayısı
    qint64 exempt = 0;
    qint64 classes = 0;
};
ClassTotals classTotals(const QList<WizardClass> &classes);

struct HallTotals
{
    qint64 halls = 0;
    qint64 capacity = 0;
    qint64 openSeats = 0;
};
HallTotals hallTotals(const QList<WizardHall> &halls);

} // namespace korvel::distribution
