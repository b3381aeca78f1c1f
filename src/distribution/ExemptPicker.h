#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

// One student of the picker's list; `takesPart` is its tick.
struct PickerStudent
{
    QString className;
    QVariant studentNumber;
    QString name; // first name, one blank, surname
    bool takesPart = true;
};

// Every student of the classes, class by class in the given order, each
// class's students in stored order, all ticked (earlier exemptions too).
QList<PickerStudent> pickerStudents(store::Store &store, const QStringList &classes);

struct PickerCounts
{
    int takingPart = 0;
    int exempt = 0;
};

// Writes every listed student's exemption from its tick, all at once. A
// student is found by class and number, so that a namesake number in
// another class (a placeholder's, say) keeps its own flag.
PickerCounts saveExemptions(store::Store &store, const QList<PickerStudent> &students);

} // namespace korvel::distribution
