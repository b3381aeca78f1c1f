/*
 * Works on classes that are stored here as nothing but the sinif text of the rows in ogrenciler.
 * Adding one therefore stores a first student, while deleting and renaming act on the rows whose
 * text equals the given name. The name built from level and branch is the one checked for
 * duplicates and then stored. Refusals come back as optional values.
 */
#include "registry/ClassRecords.h"

#include "registry/ClassName.h"
#include "store/Store.h"

using namespace Qt::StringLiterals;

namespace korvel::registry {

QStringList levelItems()
{
    QStringList items{u"HAZIRLIK"_s};
    for (int level = 1; level <= 20; ++level)
        items << QString::number(level);
    return items;
}

QStringList branchItems()
{
    return {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s, u"H"_s, u"I"_s, u"İ"_s, u"J"_s, u"K"_s, u"L"_s,
        u"M"_s, u"N"_s, u"O"_s, u"Ö"_s, u"P"_s, u"R"_s, u"S"_s, u"Ş"_s, u"T"_s, u"U"_s, u"Ü"_s, u"V"_s, u"Y"_s, u"Z"_s,
        u"X"_s, u"W"_s, u"Q"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"0"_s};
}

QString className(const QString &level, const QString &branch)
{
    return joinClassName(level.trimmed(), branch.trimmed());
}

std::optional<Refusal> addClass(
    store::Store &store, const QString &level, const QString &branch, const StudentEntry &firstStudent)
{
    StudentEntry entry = trimmed(firstStudent);
    entry.className = className(level, branch);
    // "9/" or "/A" names no class; the level is what stands before the "/".
    if (level.trimmed().isEmpty() || branch.trimmed().isEmpty() || entry.number.isEmpty() || entry.name.isEmpty()
        || entry.surname.isEmpty())
        return emptyFieldsRefusal();
    // Tested on the joined name, since a level or a branch alone may well belong to other classes:
    // 9/A does not stop 9/B.
    if (!store.query(u"select sinif from ogrenciler where sinif = ? limit 1"_s, {entry.className}).isEmpty())
        return Refusal{u"Bu Sınıf Sistemde Kayıtlı Lütfen Farklı Bir Sınıf İsmi Yazınız"_s, Refusal::Box::ClassName};
    // Whatever addStudent refuses is passed on unchanged.
    return addStudent(store, entry);
}

void deleteClass(store::Store &store, const QString &className)
{
    store::Transaction transaction(store, u"Sınıf silme"_s);
    // A name that no student carries matches no row; the commit still runs and nothing is
    // reported.
    store.exec(u"delete from ogrenciler where sinif = ?"_s, {className});
    transaction.commit();
}

std::optional<Refusal> renameClass(store::Store &store, const QString &oldName, const QString &newName)
{
    // An empty name would leave the students in no class.
    if (newName.trimmed().isEmpty())
        return Refusal{u"Sınıfın Yeni Adını Yazınız"_s, Refusal::Box::ClassName};
    // No student left in the class: it was renamed or deleted since it was listed.
    if (store.exec(u"update ogrenciler set sinif = ? where sinif = ?"_s, {newName, oldName}) == 0)
        return changedElsewhere();
    return std::nullopt;
}

} // namespace korvel::registry
