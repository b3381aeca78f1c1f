#pragma once

#include "invigilation/Duties.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace korvel::invigilation {

struct TeacherLoad
{
    int teacher = 0;
    QString name;
    int count = 0;
};

// One rule of the plan and, by name, where it is broken.
struct RuleCheck
{
    QString rule;
    QStringList breaches;
    bool kept() const { return breaches.isEmpty(); }
};

// Teachers free for the same sittings, and how far their counts lie apart.
struct SpreadGroup
{
    QStringList teachers;
    int smallest = 0;
    int largest = 0;
    // Where the counts lie more than one apart: why (limits), or that it could be evener.
    QString note;
    bool even() const { return largest - smallest <= 1; }
};

struct DutyAudit
{
    QList<TeacherLoad> loads; // every teacher not exempt, the most duties first
    QList<RuleCheck> rules;
    QList<SpreadGroup> groups; // groups of two or more teachers
    int smallest = 0; // over every teacher not exempt
    int largest = 0;

    // Every rule kept and every group within one, or past it only by limits.
    bool sound() const;
};

DutyAudit auditDuties(const QList<PlanSitting> &sittings, const QList<Teacher> &teachers, const QList<Duty> &duties,
    const PlanRules &rules);

// The audit as lines a message shows.
QString auditText(const DutyAudit &audit);

} // namespace korvel::invigilation
