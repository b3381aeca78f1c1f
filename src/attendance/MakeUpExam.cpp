/*
 * Builds the wizard's request for a make-up exam from the user's choice and the stored absences.
 * The absent students, grouped by class, decide which classes are asked for, so without absences
 * the class list stays empty.
 */
#include "attendance/MakeUpExam.h"

#include "registry/ClassName.h"
#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::attendance {

distribution::WizardRequest makeUpRequest(store::Store &store, const QString &distribution, const MakeUpChoice &choice)
{
    distribution::WizardRequest request;
    request.name = choice.name;
    request.genderGrouped = choice.genderGrouped;
    request.newMethod = choice.newMethod;
    request.nearestAllowed = choice.nearestAllowed;
    const store::Rows absent = store.query(
        u"SELECT sinif, ogr_no FROM yoklama WHERE dagitim_adi = ? AND girdi = ?"_s, {distribution, false});
    // The first absent student of a class creates its entry; later ones join it.
    for (int i = 0; i < absent.recordCount(); ++i)
        request.onlyStudents[absent.textAt(i, 0)].insert(absent.at(i, 1).toLongLong());
    // The keys do not come in the school's class order, so they are sorted before the classes are
    // appended.
    QStringList classes = request.onlyStudents.keys();
    registry::sortClassNames(classes);
    for (const QString &name : classes) {
        // Counts the whole class, which goes into the request beside the number of its absent
        // students.
        const qint64 students
            = store.query(u"SELECT COUNT(*) FROM ogrenciler WHERE sinif = ?"_s, {name}).at(0, 0).toLongLong();
        request.classes.append(
            {registry::levelOf(name), registry::branchOf(name), students, qint64(request.onlyStudents[name].size())});
    }
    for (const rooms::Hall &hall : choice.halls)
        request.halls.append({QString::number(hall.number), hall.place, hall.capacity, hall.capacity});
    return request;
}

} // namespace korvel::attendance
