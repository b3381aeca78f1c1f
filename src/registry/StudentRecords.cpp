#include "registry/StudentRecords.h"

#include "registry/StudentArrangements.h"
#include "registry/TypedNumber.h"
#include "store/Store.h"

#include <tuple>

using namespace Qt::StringLiterals;

namespace korvel::registry {

namespace {

const QString numberLabel = u"Okul NO"_s;

// What tells one stored row from another with the same class and number.
// SQLite's rowid; the one place to change for an engine that has none.
const QString rowKey = u"rowid"_s;

// The listed row, as long as it still carries the class and number it was
// listed with: a key left over from before an import names no other student.
const QString listedRow = rowKey + u" = ? and sinif = ? and ogr_no = ?"_s;

QVariantList listedValues(const ListedStudent &listed)
{
    // These match the three "?" of listedRow in order. The condition stands at the end of its
    // statements, so these values must be bound last.
    return {listed.key, listed.className, listed.number};
}

void insertStudent(store::Store &store, const StudentEntry &entry, qint64 number)
{
    store.exec(u"insert into ogrenciler (sinif, ogr_no, ogr_adi, ogr_soyadi, cinsiyeti) values (?, ?, ?, ?, ?)"_s,
        {entry.className, number, entry.name, entry.surname, entry.gender});
}

bool numberInUse(store::Store &store, qint64 number)
{
    return !store.query(u"select ogr_no from ogrenciler where ogr_no = ? limit 1"_s, {number}).isEmpty();
}

// Whether another row of the class holds the number.
bool numberInClass(store::Store &store, const QString &className, qint64 number, qint64 exceptRow)
{
    return !store
                .query(u"select ogr_no from ogrenciler where sinif = ? and ogr_no = ? and "_s + rowKey
                        + u" <> ? limit 1"_s,
                    {className, number, exceptRow})
                .isEmpty();
}

Refusal numberInUseRefusal()
{
    return {u"Bu Öğrenci Numarası Sistemde Kayıtlı Lütfen Farklı Bir Öğrenci Numarası Yazınız"_s, Refusal::Box::Number};
}

} // namespace

Refusal emptyFieldsRefusal()
{
    // No single box is to blame, so `box` keeps its default, None.
    return {u"Bütün Alanların Doldurulması Gerekli"_s};
}

StudentEntry trimmed(StudentEntry entry)
{
    // Class and gender are left as they are.
    entry.number = entry.number.trimmed();
    entry.name = entry.name.trimmed();
    entry.surname = entry.surname.trimmed();
    return entry;
}

std::optional<Refusal> addStudent(store::Store &store, const StudentEntry &typed)
{
    const StudentEntry entry = trimmed(typed);
    // Tested on the trimmed copy, so a box holding only spaces counts as empty.
    if (entry.number.isEmpty() || entry.name.isEmpty() || entry.surname.isEmpty())
        return emptyFieldsRefusal();
    // With no class at all the list is empty; a student without a class
    // would be seated and listed nowhere.
    if (entry.className.isEmpty())
        return Refusal{u"Öğrencinin Sınıfını Seçiniz. Yeni Sınıflar \"Sınıf İşlemleri\" Penceresinde Oluşturulur."_s};
    const qint64 number = typedNumber(entry.number, numberLabel);
    if (numberInUse(store, number))
        return numberInUseRefusal();
    insertStudent(store, entry, number);
    return std::nullopt;
}

QList<ListedStudent> classStudents(store::Store &store, const QString &className)
{
    // The subquery counts carriers of the number in all classes, so a twin in another class is
    // noticed too. The row key as second sort term gives equal numbers a fixed order.
    const store::Rows rows = store.query(u"select "_s + rowKey
            + u", ogr_no, ogr_adi, ogr_soyadi, (select count(*) from ogrenciler o where o.ogr_no = s.ogr_no) "
              "from ogrenciler s where sinif = ? order by ogr_no, "_s
            + rowKey,
        {className});
    QList<ListedStudent> students;
    for (int row = 0; row < rows.recordCount(); ++row) {
        const auto number = [&](int column) { return rows.at(row, column).toLongLong(); };
        // Column 1 is read twice, as the value to search by and as the text to show.
        ListedStudent student{number(0), className, number(1), rows.textAt(row, 1)};
        // Column 4 counts the row itself, so a unique number gives 1 and stays bare.
        if (number(4) > 1)
            student.text += u" (%1, %2 %3)"_s.arg(className, rows.textAt(row, 2), rows.textAt(row, 3));
        students.append(student);
    }
    return students;
}

std::optional<Student> findStudent(store::Store &store, const ListedStudent &listed)
{
    const store::Rows rows
        = store.query(u"select sinif, ogr_no, ogr_adi, ogr_soyadi, cinsiyeti from ogrenciler where "_s + listedRow,
            listedValues(listed));
    if (rows.isEmpty())
        return std::nullopt;
    return Student{rows.text(0), rows.number(1), rows.text(2), rows.text(3), rows.text(4)};
}

QString shownGender(const QString &gender)
{
    return gender == u"Erkek"_s ? u"Erkek"_s : u"Kız"_s;
}

Refusal studentGoneRefusal(qint64 number)
{
    return {u"%1 Numaralı Öğrenci Bulunamadı"_s.arg(number)};
}

std::optional<Refusal> updateStudent(store::Store &store, const std::optional<ListedStudent> &listed,
    const StudentEntry &changed, const std::optional<Student> &shown)
{
    if (!listed)
        return Refusal{u"Lütfen Önce Bir Öğrenci Seçiniz"_s};
    if (changed.className.isEmpty())
        return Refusal{u"Lütfen Öğrencinin Sınıfını Seçiniz"_s};
    const qint64 newNo = typedNumber(changed.number, numberLabel);
    if (newNo != listed->number && numberInUse(store, newNo))
        return numberInUseRefusal();
    store::Transaction transaction(store);
    // A number already held twice (an old import) must not end up twice in one class.
    if (changed.className != listed->className && numberInClass(store, changed.className, newNo, listed->key))
        return Refusal{
            u"%1 sınıfında %2 numaralı bir öğrenci zaten var; öğrenci bu sınıfa taşınmadı."_s.arg(changed.className)
                .arg(newNo),
            Refusal::Box::ClassName};
    const std::optional<Student> stored = findStudent(store, *listed);
    if (!stored)
        return studentGoneRefusal(listed->number);
    // A record changed since the window read it (on another computer) is not overwritten.
    if (shown
        && std::tie(stored->className, stored->name, stored->surname, stored->gender)
            != std::tie(shown->className, shown->name, shown->surname, shown->gender))
        return changedElsewhere();
    store.exec(
        u"update ogrenciler set ogr_no = ?, ogr_adi = ?, ogr_soyadi = ?, cinsiyeti = ?, sinif = ? where "_s + listedRow,
        QVariantList{newNo, changed.name, changed.surname, changed.gender, changed.className} + listedValues(*listed));
    // A special arrangement belongs to the student, not to the old number.
    if (newNo != listed->number && !numberInUse(store, listed->number))
        renumberArrangement(store, listed->number, newNo);
    transaction.commit();
    return std::nullopt;
}

bool deleteStudent(store::Store &store, const ListedStudent &listed)
{
    store::Transaction transaction(store);
    // The lookup decides the result: a missing row, or one with another class or number by now,
    // gives false before the delete is run.
    if (!findStudent(store, listed))
        return false;
    store.exec(u"delete from ogrenciler where "_s + listedRow, listedValues(listed));
    transaction.commit();
    return true;
}

} // namespace korvel::registry
