/*
 * Turns the sheet into ImportStudent values from the top down. Problems leave by exception through
 * refuseImport, so the caller gets the complete list or none.
 */
#include "registry/PlainImport.h"

#include "registry/ImportNumbers.h"
#include "registry/ImportRefusal.h"
#include "sheets/Workbook.h"
#include "store/Values.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace korvel::registry {

namespace {

const QString plainLayout = u"Dosya başlık satırı olmadan, her satırda bir öğrenci ve beş sütun olmalı: A sınıfı "
                            "(9/A gibi), B okul numarası, C adı, D soyadı, E cinsiyeti (Erkek ya da Kız). Böyle bir "
                            "dosyanın örneğini \"Dosya Örneği Göster\" düğmesi gösterir."_s;

} // namespace

QList<ImportStudent> readPlainStudents(const sheets::Workbook &book)
{
    QList<ImportStudent> students;
    // The row limit is tested first, so no cell below it is requested. A blank class cell ends the
    // reading even if filled rows follow.
    for (int row = 1; row <= plainImportRows && !book.cellText(row, 1).trimmed().isEmpty(); ++row) {
        const QString number = book.cellText(row, 2);
        // The text must pass this test before wholeNumber converts it below.
        if (!store::isWholeNumber(number))
            refuseImport(u"%1. satırda okul numarası (2. sütun) \"%2\" bir tam sayı değil. %3"_s.arg(row).arg(
                number, plainLayout));
        students.append({book.cellText(row, 1), number, store::wholeNumber(number), book.cellText(row, 3),
            book.cellText(row, 4), book.cellText(row, 5), row});
    }
    // Repeats are looked for after the loop, so a malformed number further down is reported ahead
    // of an earlier repeat.
    refuseRepeatedNumbers(students, u"Dosyada"_s);
    return students;
}

QString plainStepText(const ImportStudent &student)
{
    return QStringList{student.className, student.numberText, student.name, student.surname, student.gender}.join(u' ');
}

} // namespace korvel::registry
