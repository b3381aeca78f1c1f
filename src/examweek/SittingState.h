#pragma once

#include "examweek/Sittings.h"

namespace korvel::examweek {

// Where a sitting stands, from what happened: its distribution in `tablo`,
// its prints in the print log, its attendance in `yoklama`. Counts are halls.
struct SittingState
{
    bool distributed = false;
    int halls = 0;
    int listsPrinted = 0; // door lists
    int papersPrinted = 0; // exam papers
    int attendanceRead = 0;

    // "Dağıtıldı; kapı listeleri 3/12, yazılı kağıtları 0/12, yoklama 0/12".
    QString text() const;
    // What is still to do, in the order of an exam day; empty when nothing.
    QStringList lacking() const;
};

SittingState sittingState(store::Store &store, const Sitting &sitting);

// The first sitting on or after the day, or nothing when none is left.
const Sitting *nextSitting(const QList<Sitting> &sittings, const QDate &today);

// The home page's line: the next sitting and what it still lacks; empty
// when the calendar has no sitting to come.
QString nextSittingLine(store::Store &store, const QDate &today);

} // namespace korvel::examweek
