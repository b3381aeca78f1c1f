#pragma once

#include "registry/StudentArrangements.h"

#include <QList>
#include <QString>

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

struct HandChange;

// A student of a stored distribution with a special arrangement, and
// whether the seat meets it.
struct ArrangementCheck
{
    QString hall;
    int seat = 0;
    QString className;
    qint64 studentNumber = 0;
    QString name;
    QString arrangement; // StudentArrangement::description()
    QString unmet; // why the seat does not meet it; empty when it does
};

// One seat as the audit sees it.
struct AuditedPlace
{
    QString hall;
    int seat = 0;
    QString className;
    qint64 studentNumber = 0;
    QString name;
};

// Every arranged student of the seats, in their order, with what the seat
// fails of the arrangement: the hall, the ground floor, the front row, the
// door, a kept hall, a neighbour (any kind) the student is kept from.
QList<ArrangementCheck> checkArrangements(
    store::Store &store, const QList<AuditedPlace> &seats, const registry::Arrangements &arrangements);

// The stored distribution's arranged students, in hall and seat order.
QList<ArrangementCheck> auditArrangements(store::Store &store, const QString &distribution);

// The arrangements the hand change would break: met before it, not after;
// one line each, naming the student, the arrangement and why.
QStringList arrangementsBrokenBy(store::Store &store, const QString &distribution, const HandChange &change);

} // namespace korvel::distribution
