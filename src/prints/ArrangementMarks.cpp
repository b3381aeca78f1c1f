/*
 * Gathers the special arrangements into remarks by school number, then brings them onto paper in
 * two ways: as an extra column of a list's rows, or as signs on the desks of a seating plan with a
 * legend. `arrangementMarks` reads the store; the other two work only on what they are given.
 */
#include "prints/ArrangementMarks.h"

#include "registry/StudentArrangements.h"
#include "report/Page.h"
#include "rooms/HallNeeds.h"
#include "store/Rows.h"

using namespace Qt::StringLiterals;

namespace korvel::prints {

namespace {

constexpr qreal legendLeft = 330;
constexpr qreal fullSignSize = 9;

} // namespace

ArrangementMarks arrangementMarks(store::Store &store, const QString &hall)
{
    ArrangementMarks marks;
    marks.hallNote = rooms::hallNeedsOf(store, hall).note;
    // Each arranged student gets the same text: "◆ ek süre" if that is the hall's note, "◆ özel
    // düzenleme" if it has none.
    const QString remark = arrangedSign + u' ' + (marks.hallNote.isEmpty() ? u"özel düzenleme"_s : marks.hallNote);
    // Not limited to the hall, so the remarks may hold students who sit elsewhere; users look up
    // their own rows.
    const registry::Arrangements arrangements = registry::loadArrangements(store);
    for (auto it = arrangements.cbegin(); it != arrangements.cend(); ++it) {
        if (!it->isEmpty())
            marks.remarks.insert(it.key(), remark);
    }
    return marks;
}

store::Rows withRemarks(const store::Rows &rows, const QHash<qint64, QString> &remarks)
{
    QList<QVariantList> values;
    // The -1 is never used, as the loop does not run without rows.
    const int number = rows.isEmpty() ? -1 : rows.columnIndex(u"ogr_no"_s);
    for (int r = 0; r < rows.recordCount(); ++r) {
        QVariantList row;
        for (qsizetype c = 0; c < rows.columns().size(); ++c)
            row.append(rows.at(r, int(c)));
        // A number without a remark yields an empty string, which keeps every row as long as the
        // column list.
        row.append(remarks.value(rows.at(r, number).toLongLong()));
        values.append(row);
    }
    return store::Rows(rows.columns() + QStringList{u"aciklama"_s}, values);
}

void markArrangedStudents(report::Band &band, const PlacedDesks &grid, qreal legendTop, const store::Rows &students,
    const ArrangementMarks &marks)
{
    // The sign shrinks with the desks but stays legible: at scale 0.5 the box is 6 rather than
    // 4.5, and the font 5 rather than 3.5.
    const qreal size = std::max<qreal>(6, fullSignSize * grid.scale);
    int marked = 0;
    for (qsizetype k = 0; k < grid.desks.size(); ++k) {
        // Seats count from 1 and rows from 0; desks beyond the last student are skipped.
        const int row = grid.seatAt(k) - 1;
        if (row >= students.recordCount() || !marks.remarks.contains(students.at(row, 2).toLongLong())
            || students.textAt(row, 0).isEmpty())
            continue;
        band.addText(QRectF(grid.desks[k], QSizeF(size, size)), arrangedSign)
            .setFont(std::max<qreal>(5, 7 * grid.scale), true)
            .setAlignment(report::HAlign::Center, report::VAlign::Center);
        ++marked;
    }
    if (marked == 0 && marks.hallNote.isEmpty())
        return;
    QStringList legend;
    // Three signs and the note "ek süre" give "◆ Özel düzenlemeli öğrenci (3) - Salon notu: ek
    // süre".
    if (marked > 0)
        legend << u"%1 Özel düzenlemeli öğrenci (%2)"_s.arg(arrangedSign).arg(marked);
    if (!marks.hallNote.isEmpty())
        legend << u"Salon notu: "_s + marks.hallNote;
    band.addText(QRectF(legendLeft, legendTop, 310, 14), legend.join(u" - "_s))
        .setFont(7, true)
        .setAlignment(report::HAlign::Left, report::VAlign::Center)
        .shrinkToFit(6);
}

} // namespace korvel::prints
