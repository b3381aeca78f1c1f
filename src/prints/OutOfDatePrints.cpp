/*
 * Finds hall prints overtaken by a later seat change. The changed halls are read from
 * salon_degisikligi first; then, for each kind of print, the last print time of each such hall is
 * compared with its last change. The text functions turn the outcome into Turkish lines. No state
 * is kept here, so every call queries the store again.
 */
#include "prints/OutOfDatePrints.h"

#include "distribution/HallChanges.h"
#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {

// The prints made hall by hall, in the order an exam day hands them out.
const QList<PrintKind> hallPrints = {PrintKind::DoorList, PrintKind::SeatingSheet, PrintKind::ControlList,
    PrintKind::CountedList, PrintKind::ExamPapers};

// Covers the kinds in hallPrints; a kind added to that list needs a case here too, or its line
// starts with an empty name.
QString kindCaption(PrintKind kind)
{
    switch (kind) {
    case PrintKind::DoorList:
        return u"Kapı listesi"_s;
    case PrintKind::SeatingSheet:
        return u"Oturma planı"_s;
    case PrintKind::ControlList:
        return u"Kontrol listesi"_s;
    case PrintKind::CountedList:
        return u"Öğrenci sayılı kontrol listesi"_s;
    case PrintKind::ExamPapers:
        return u"Yazılı kağıtları"_s;
    default:
        return {};
    }
}

struct ChangedHall
{
    QString distribution;
    QString hall;
};

// A null distribution means all of them. `distinct` folds repeated changes of one hall into one
// entry, so it is listed once per kind.
QList<ChangedHall> changedHalls(store::Store &store, const QString *distribution)
{
    const store::Rows rows = distribution
        ? store.query(u"select distinct dagitim_adi, salon from salon_degisikligi where dagitim_adi = ? "
                      "order by salon"_s,
            {*distribution})
        : store.query(u"select distinct dagitim_adi, salon from salon_degisikligi order by dagitim_adi, salon"_s);
    QList<ChangedHall> halls;
    for (int r = 0; r < rows.recordCount(); ++r)
        halls.append({rows.textAt(r, 0), rows.textAt(r, 1)});
    return halls;
}

bool printedBeforeChange(store::Store &store, PrintKind kind, const ChangedHall &changed)
{
    const QDateTime printed = lastPrinted(store, kind, changed.distribution, changed.hall);
    const std::optional<QDateTime> change = distribution::lastHallChange(store, changed.distribution, changed.hall);
    // A hall with no valid print time is left out. Printed at 10:00 and changed at 10:05 counts;
    // changed at exactly 10:00 does not.
    return printed.isValid() && change && *change > printed;
}

QList<OutOfDatePrint> outOfDate(store::Store &store, const QList<ChangedHall> &halls)
{
    QList<OutOfDatePrint> prints;
    for (PrintKind kind : hallPrints) {
        OutOfDatePrint print{kind, {}};
        for (const ChangedHall &changed : halls) {
            if (printedBeforeChange(store, kind, changed))
                print.halls.append(changed.hall);
        }
        if (!print.halls.isEmpty())
            prints.append(print);
    }
    return prints;
}

} // namespace

QList<OutOfDatePrint> outOfDatePrints(store::Store &store, const QString &distribution)
{
    return outOfDate(store, changedHalls(store, &distribution));
}

QStringList outOfDateLines(store::Store &store)
{
    QStringList lines;
    // A hall name changed in two distributions counts as two here.
    for (const OutOfDatePrint &print : outOfDate(store, changedHalls(store, nullptr)))
        lines << u"%1 değişti, yeniden yazdırın: %2 salon"_s.arg(kindCaption(print.kind)).arg(print.halls.size());
    return lines;
}

QStringList outOfDateLines(store::Store &store, const QString &distribution)
{
    QStringList lines;
    // Both texts go in through one arg call, so a hall name containing "%1" stays as it is.
    for (const OutOfDatePrint &print : outOfDatePrints(store, distribution))
        lines << u"%1 değişti, yeniden yazdırın: %2"_s.arg(kindCaption(print.kind), print.halls.join(u", "_s));
    return lines;
}

} // namespace korvel::prints
