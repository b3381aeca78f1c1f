#pragma once

#include "report/Report.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace korvel::distribution {

// What the hand changes' board shows of a hall: its seating-plan sheet and
// the prints a change makes out of date. The prints that draw them come after
// this folder, so the application hands an implementation in.
class HallSheets
{
public:
    virtual ~HallSheets() = default;

    // Lays the hall's sheet into `sheet`; the refusal to show, or empty.
    virtual QString buildSheet(report::Report &sheet, const QString &distribution, const QString &hall) = 0;
    // The desks on the sheet, in report units, by seat number from 1.
    virtual QList<QRectF> desks(const QString &distribution, const QString &hall) = 0;
    // The level of the student on each of `deskCount` desks, empty for a free desk.
    virtual QStringList seatedLevels(const QString &distribution, const QString &hall, int deskCount) = 0;
    // One line per print of the distribution made before its last change.
    virtual QStringList outOfDateLines(const QString &distribution) = 0;
};

} // namespace korvel::distribution
