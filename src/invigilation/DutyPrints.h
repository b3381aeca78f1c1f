#pragma once

#include "invigilation/HandDuties.h"

#include <QString>

namespace korvel::report {
class Report;
}

namespace korvel::invigilation {

struct DutyPrintHeader
{
    QString schoolName;
    QString schoolYear; // "2026-2027"
};

// "Gözetmen Görev Çizelgesi": a row per teacher (exempt ones only with
// duties), a column per sitting with the hall of each duty, and each
// teacher's count; landscape, ten sittings to a page group.
void buildDutyChart(report::Report &report, const Week &week, const DutyPrintHeader &header);

// "Salon Gözetmen Listesi" of each sitting given (every sitting when empty):
// a sheet per sitting, a row per invigilator of each hall, with a signature cell.
void buildHallInvigilatorList(
    report::Report &report, const Week &week, const DutyPrintHeader &header, const QString &onlySitting = {});

// "Görev Tebliğ Belgesi" of each teacher given (every teacher with a duty when
// empty): a sheet each, listing their duties, with "Tebliğ Eden" and "Tebellüğ Eden".
void buildDutyNotices(
    report::Report &report, const Week &week, const DutyPrintHeader &header, const QList<int> &teachers = {});

} // namespace korvel::invigilation
