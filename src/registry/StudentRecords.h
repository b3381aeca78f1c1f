#pragma once

#include "registry/Refusal.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace korvel::store {
class Store;
}

namespace korvel::registry {

// One row of `ogrenciler` as the records windows show it.
struct Student {
    QString className;
    qint64 number = 0;
    QString name;
    QString surname;
    QString gender;
};

// A student's boxes as typed: the number is still text.
struct StudentEntry {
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

// The school numbers of the class's students, smallest first.
QStringList classNumbers(store::Store &store, const QString &className);

// The first student stored with this number.
std::optional<Student> findStudent(store::Store &store, qint64 number);

// The gender choice that shows a stored gender: only the exact text "Erkek"
// shows as "Erkek", anything else as "Kız".
QString shownGender(const QString &gender);

// Writes the changed boxes into every student stored with the selected number
// (two students sharing a number change together). Changing the number to
// one in use by another student is refused; an empty selection or class too.
// With `shown` (the student as the window read it), a record changed since
// (on another computer) is refused rather than overwritten.
std::optional<Refusal> updateStudents(store::Store &store, const QString &selectedNo, const StudentEntry &changed,
                                      const std::optional<Student> &shown = std::nullopt);

// Deletes the students stored with the selected number in the chosen class:
// those the window shows, not a student of another class who shares the
// number. Returns how many were deleted; none when no number is selected.
int deleteStudents(store::Store &store, const QString &className, const QString &selectedNo);

// "Bütün Alanların Doldurulması Gerekli", which adding a class shares.
Refusal emptyFieldsRefusal();

} // namespace korvel::registry
