#pragma once

#include "registry/Refusal.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace korvel::store {
class Store;
}

namespace korvel::registry {

// One row of `ogrenciler` as the records windows show it.
struct Student
{
    QString className;
    qint64 number = 0;
    QString name;
    QString surname;
    QString gender;
};

// A student's boxes as typed: the number is still text.
struct StudentEntry
{
    QString className;
    QString number;
    QString name;
    QString surname;
    QString gender;
};

// The entry with number, name and surname trimmed at both ends, as the add
// forms write them back into their boxes.
StudentEntry trimmed(StudentEntry entry);

// Adds one student to an existing class. Refused, with nothing written, when
// number, name or surname is empty, no class is given, or the number is in use.
std::optional<Refusal> addStudent(store::Store &store, const StudentEntry &entry);

// One stored row of a class as the number list offers it: the row's key,
// the class and number it was listed with, and its entry's text.
struct ListedStudent
{
    qint64 key = 0;
    QString className;
    qint64 number = 0;
    // The number; where some other row carries it too, followed by the
    // class and name that tell the two apart: "1101 (9/A, Ali Kaya)".
    QString text;
};

// The class's students, smallest number first.
QList<ListedStudent> classStudents(store::Store &store, const QString &className);

// The listed student's row; nothing when it is gone or no longer carries the
// class and number it was listed with.
std::optional<Student> findStudent(store::Store &store, const ListedStudent &listed);

// The gender choice that shows a stored gender: only the exact text "Erkek"
// shows as "Erkek", anything else as "Kız".
QString shownGender(const QString &gender);

// Writes the changed boxes into the listed student's row alone, never into
// another row with the same number. Refused when nothing is chosen, no class
// is given, the new number is another student's, or the row is gone; with
// `shown` (the student as the window read it), also when the row was changed
// since (on another computer) rather than overwritten.
std::optional<Refusal> updateStudent(store::Store &store, const std::optional<ListedStudent> &listed,
    const StudentEntry &changed, const std::optional<Student> &shown = std::nullopt);

// Deletes the listed student's row alone; false when it is gone.
bool deleteStudent(store::Store &store, const ListedStudent &listed);

// "%1 Numaralı Öğrenci Bulunamadı": the list is older than the store.
Refusal studentGoneRefusal(qint64 number);

// "Bütün Alanların Doldurulması Gerekli", which adding a class shares.
Refusal emptyFieldsRefusal();

} // namespace korvel::registry
