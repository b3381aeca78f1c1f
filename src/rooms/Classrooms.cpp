/*
 * Keeps classrooms in two tables: siniflar has one row per classroom and sinif_duzeni one per
 * desk, joined only by the classroom's name. Functions that write several rows do so between
 * opening a Transaction and committing it, so new writes belong before the commit. storeClassroom
 * does not check the name itself; refusalToStore has to be asked first.
 */
#include "rooms/Classrooms.h"

#include "registry/ClassName.h"
#include "store/Store.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace korvel::rooms {

// Returns the message to show, or an empty text when the classroom may be stored. A name made of
// spaces alone counts as empty.
QString refusalToStore(store::Store &store, const Classroom &classroom)
{
    if (classroom.name.trimmed().isEmpty())
        return u"Sınıf Adı boş bırakılamaz!"_s;
    if (!store.query(u"select 1 from siniflar where sinif_adi = ? limit 1"_s, {classroom.name}).isEmpty())
        return u"Bu Sınıf Adı Daha Önce Kayıt Edilmiş!"_s;
    return {};
}

void storeClassroom(store::Store &store, const Classroom &classroom, const QList<QPoint> &deskPositions, int groupSize)
{
    store::Transaction transaction(store);
    store.exec(u"insert into siniflar (sinif_adi, sinif_kati, sinif_binasi) values (?, ?, ?)"_s,
        {classroom.name, classroom.floor, classroom.building});
    store::Command insertDesk
        = store.prepare(u"insert into sinif_duzeni (sinif_adi, sutun_no, satir_no, sira_yapisi) values (?, ?, ?, ?)"_s);
    for (const QPoint &position : deskPositions) {
        // Pixels become grid numbers here: a desk at (100, 65) is stored as column 100 / 40 + 1 =
        // 3 and row 65 / 45 + 1 = 2, in whole-number division.
        const StoredDeskPlace place = storedDeskPlace(position);
        insertDesk.run({classroom.name, place.column, place.row, groupSize});
    }
    transaction.commit();
}

QList<Classroom> allClassrooms(store::Store &store)
{
    const store::Rows rows
        = store.query(u"select sinif_adi, sinif_kati, sinif_binasi from siniflar order by sinif_adi, rowid"_s);
    QList<Classroom> classrooms;
    classrooms.reserve(rows.recordCount());
    for (int row = 0; row < rows.recordCount(); ++row)
        classrooms.append({rows.textAt(row, 0), rows.textAt(row, 1), rows.textAt(row, 2)});
    // The query orders names as plain text; the order callers get is the one set here.
    registry::sortByClassName(classrooms, [](const Classroom &classroom) { return classroom.name; });
    return classrooms;
}

// Desks come back in the order they were inserted. An unknown name gives an empty list, which
// buildClassroomPlan answers with its message.
QList<ClassroomDesk> classroomDesks(store::Store &store, const QString &name)
{
    const store::Rows rows = store.query(
        u"select sutun_no, satir_no, sira_yapisi, ogr_no from sinif_duzeni where sinif_adi = ? order by rowid"_s,
        {name});
    QList<ClassroomDesk> desks;
    desks.reserve(rows.recordCount());
    for (int row = 0; row < rows.recordCount(); ++row) {
        // The column numbers follow the order of the select list, so change both together.
        desks.append({{int(rows.at(row, 0).toLongLong()), int(rows.at(row, 1).toLongLong())},
            int(rows.at(row, 2).toLongLong()), rows.textAt(row, 3)});
    }
    return desks;
}

// Only existing desks are updated: a place that the plan lacks matches no row and is not added,
// and desks missing from the list keep their number. If a place is listed twice, the later entry
// stays.
void saveStudentNumbers(store::Store &store, const QString &name, const QList<PlacedStudent> &students)
{
    store::Transaction transaction(store);
    store::Command update
        = store.prepare(u"update sinif_duzeni set ogr_no = ? where sinif_adi = ? and satir_no = ? and sutun_no = ?"_s);
    for (const PlacedStudent &student : students) {
        const QString number = student.studentNumber.trimmed();
        // A blank entry is stored as "0", not as empty text. The row is bound before the column,
        // as in the statement above.
        update.run({number.isEmpty() ? u"0"_s : number, name, student.place.row, student.place.column});
    }
    transaction.commit();
}

void deleteClassrooms(store::Store &store, const QStringList &names)
{
    store::Transaction transaction(store);
    for (const QString &name : names) {
        store.exec(u"delete from siniflar where sinif_adi = ?"_s, {name});
        // Without this the desks would remain and reappear under a new classroom given the same
        // name.
        store.exec(u"delete from sinif_duzeni where sinif_adi = ?"_s, {name});
    }
    transaction.commit();
}

QString classroomNameText(const QString &typed)
{
    // Turkish rules matter for the letter i: "9-i" becomes "9-İ", where other locales would give
    // "9-I".
    return QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(typed);
}

} // namespace korvel::rooms
