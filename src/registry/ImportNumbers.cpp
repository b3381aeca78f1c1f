/*
 * Looks for a repeated school number in one pass and hands the first one found to refuseImport,
 * which throws. A normal return means that all numbers differ.
 */
#include "registry/ImportNumbers.h"

#include "registry/ImportRefusal.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace korvel::registry {

namespace {

QString described(const ImportStudent &student)
{
    // The four texts go into one arg() call, so a "%3" inside a name is not taken for a marker.
    return u"%1. satır (%2, \"%3\", %4 %5)"_s.arg(student.row)
        .arg(student.className.trimmed(), student.numberText, student.name, student.surname);
}

} // namespace

void refuseRepeatedNumbers(const QList<ImportStudent> &students, const QString &fileWords)
{
    // Maps a number to the index of its first row, which the message names before the repeating
    // one.
    QHash<qint64, qsizetype> firstWith;
    for (qsizetype i = 0; i < students.size(); ++i) {
        const auto found = firstWith.constFind(students[i].number);
        if (found == firstWith.cend()) {
            firstWith.insert(students[i].number, i);
            continue;
        }
        refuseImport(u"%1 aynı okul numarası (%2) iki satırda var: %3 ve %4. Bir okulda her okul numarası bir "
                     "öğrencinindir; dosyayı düzeltip yeniden aktarınız."_s.arg(fileWords)
                         .arg(students[i].number)
                         .arg(described(students[*found]), described(students[i])));
    }
}

} // namespace korvel::registry
