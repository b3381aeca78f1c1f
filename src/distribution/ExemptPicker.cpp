/*
 * Lists the students of chosen classes for ticking and stores the ticks as exemptions, with class
 * and number carried along as the key for the update.
 */
#include "distribution/ExemptPicker.h"

#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::distribution {

QList<PickerStudent> pickerStudents(store::Store &store, const QStringList &classes)
{
    QList<PickerStudent> students;
    for (const QString &className : classes) {
        const store::Rows rows = store.query(
            u"select ogr_no, ogr_adi, ogr_soyadi from ogrenciler where sinif = ? order by rowid"_s, {className});
        // takesPart is not given and so keeps its default of true; muaf is not even read.
        for (int row = 0; row < rows.recordCount(); ++row)
            students.append({className, rows.at(row, 0), rows.textAt(row, 1) + u' ' + rows.textAt(row, 2)});
    }
    return students;
}

PickerCounts saveExemptions(store::Store &store, const QList<PickerStudent> &students)
{
    PickerCounts counts;
    store::Transaction transaction(store);
    store::Command setExempt = store.prepare(u"update ogrenciler set muaf = ? where sinif = ? and ogr_no = ?"_s);
    for (const PickerStudent &s : students) {
        // The column holds the opposite of the tick: a ticked student is stored with muaf = false.
        setExempt.run({!s.takesPart, s.className, s.studentNumber});
        ++(s.takesPart ? counts.takingPart : counts.exempt);
    }
    transaction.commit();
    return counts;
}

} // namespace korvel::distribution
