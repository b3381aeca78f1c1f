#include "registry/StudentRecords.h"

#include "registry/TypedNumber.h"
#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::registry {

namespace {

const QString numberLabel = u"Okul NO"_s;

void insertStudent(store::Store &store, const StudentEntry &entry, qint64 number)
{
    store.exec(u"insert into ogrenciler (sinif, ogr_no, ogr_adi, ogr_soyadi, cinsiyeti) values (?, ?, ?, ?, ?)"_s,
        {entry.className, number, entry.name, entry.surname, entry.gender});
}

bool numberInUse(store::Store &store, qint64 number)
{
    return !store.query(u"select ogr_no from ogrenciler where ogr_no = ? limit 1"_s, {number}).isEmpty();
}

Refusal numberInUseRefusal()
{
    return {u"Bu Öğrenci Numarası Sistemde Kayıtlı Lütfen Farklı Bir Öğrenci Numarası Yazınız"_s, Refusal::Box::Number};
}

} // namespace

Refusal emptyFieldsRefusal()
{
    return {u"Bütün Alanların Doldurulması Gerekli"_s};
}

StudentEntry trimmed(StudentEntry entry)
{
    entry.number = entry.number.trimmed();
    entry.name = entry.name.trimmed();
    entry.surname = entry.surname.trimmed();
    return entry;
}

std::optional<Refusal> addStudent(store::Store &store, const StudentEntry &typed)
{
    const StudentEntry entry = trimmed(typed);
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

QStringList classNumbers(store::Store &store, const QString &className)
{
    return store.query(u"select ogr_no from ogrenciler where sinif = ? order by ogr_no, rowid"_s, {className})
        .firstColumn();
}

std::optional<Student> findStudent(store::Store &store, qint64 number)
{
    const store::Rows rows = store.query(
        u"select sinif, ogr_no, ogr_adi, ogr_soyadi, cinsiyeti from ogrenciler where ogr_no = ? order by rowid limit 1"_s,
        {number});
    if (rows.isEmpty())
        return std::nullopt;
    return Student{rows.text(0), rows.number(1), rows.text(2), rows.text(3), rows.text(4)};
}

QString shownGender(const QString &gender)
{
    return gender == u"Erkek"_s ? u"Erkek"_s : u"Kız"_s;
}

std::optional<Refusal> updateStudents(store::Store &store, const QString &selectedNo, const StudentEntry &changed,
                                      const std::optional<Student> &shown)
{
    if (selectedNo.isEmpty())
        return Refusal{u"Lütfen Önce Bir Öğrenci Seçiniz"_s};
    if (changed.className.isEmpty())
        return Refusal{u"Lütfen Öğrencinin Sınıfını Seçiniz"_s};
    const qint64 oldNo = typedNumber(selectedNo, numberLabel);
    const qint64 newNo = typedNumber(changed.number, numberLabel);
    if (newNo != oldNo && numberInUse(store, newNo))
        return numberInUseRefusal();
    const QVariantList values{newNo, changed.name, changed.surname, changed.gender, changed.className, oldNo};
    if (!shown) {
        store.exec(u"update ogrenciler set ogr_no = ?, ogr_adi = ?, ogr_soyadi = ?, cinsiyeti = ?, sinif = ? "
                   "where ogr_no = ?"_s,
            values);
        return std::nullopt;
    }
    // Students sharing the number change together, as long as the one shown is still as shown.
    const int changedRows = store.exec(
        u"update ogrenciler set ogr_no = ?, ogr_adi = ?, ogr_soyadi = ?, cinsiyeti = ?, sinif = ? where ogr_no = ? "
        "and exists (select 1 from ogrenciler as shown where shown.ogr_no = ? and coalesce(shown.sinif, '') = ? "
        "and coalesce(shown.ogr_adi, '') = ? and coalesce(shown.ogr_soyadi, '') = ? "
        "and coalesce(shown.cinsiyeti, '') = ?)"_s,
        values + QVariantList{oldNo, shown->className, shown->name, shown->surname, shown->gender});
    if (changedRows == 0)
        return changedElsewhere();
    return std::nullopt;
}

int deleteStudents(store::Store &store, const QString &className, const QString &selectedNo)
{
    if (selectedNo.isEmpty())
        return 0;
    const QVariantList shown{typedNumber(selectedNo, numberLabel), className};
    store::Transaction transaction(store);
    const auto count = int(store.query(u"select count(*) from ogrenciler where ogr_no = ? and sinif = ?"_s, shown).number(0));
    store.exec(u"delete from ogrenciler where ogr_no = ? and sinif = ?"_s, shown);
    transaction.commit();
    return count;
}

} // namespace korvel::registry
