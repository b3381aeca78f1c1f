#pragma once

#include "prints/SeatingLayout.h"

#include <QHash>
#include <QString>

namespace korvel::report {
class Band;
}
namespace korvel::store {
class Rows;
class Store;
} // namespace korvel::store

namespace korvel::prints {

// The small sign beside a student with a special arrangement.
inline const QString arrangedSign = QStringLiteral("◆");

// What the lists of a hall mark for special arrangements.
struct ArrangementMarks
{
    QString hallNote; // the hall's note, such as "ek süre"; empty for none
    // By school number: the sign and the hall's note (or "özel düzenleme").
    QHash<qint64, QString> remarks;
};

ArrangementMarks arrangementMarks(store::Store &store, const QString &hall);

// The rows with an `aciklama` column, the template list's "AÇIKLAMA": the
// remark of each arranged student, empty for the others.
store::Rows withRemarks(const store::Rows &rows, const QHash<qint64, QString> &remarks);

// The sign in the top-left corner of each arranged student's desk, and a
// line at `legendTop`, right of the same-level line, saying what it means
// and the hall's note. `students` are the hall's rows by seat (`ogr_adi`,
// `sinif`, `ogr_no` first).
void markArrangedStudents(report::Band &band, const PlacedDesks &grid, qreal legendTop, const store::Rows &students,
    const ArrangementMarks &marks);

} // namespace korvel::prints
