/*
 * Builds the confirmation text for an import out of values that were already read; it takes no
 * store and changes nothing. eokulImportSummary joins paragraphs in a fixed order: totals, class
 * sizes, columns, the legacy-encoding note if there is one, and the question last. Small helpers
 * make the fragments, and an empty legacy note drops its paragraph.
 */
#include "registry/EokulSummary.h"

#include "registry/ClassName.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace korvel::registry {

namespace {

QString classCounts(const QList<EokulClass> &classes, const QList<int> &blockSizes)
{
    QStringList counts;
    // Sizes belong to classes by position. value(k) gives 0 past the end of blockSizes, so a class
    // without a size is listed as "9/A: 0".
    for (qsizetype k = 0; k < classes.size(); ++k)
        counts.append(u"%1: %2"_s.arg(classes[k].caption).arg(blockSizes.value(k)));
    // Sorting the finished strings keeps each count with its caption and leaves `classes` in the
    // order that blockSizes follows.
    sortClassNames(counts);
    return counts.join(u", "_s);
}

QString columnsUsed(const EokulColumns &columns)
{
    const QString used = u"okul numarası %1, adı %2, soyadı %3, cinsiyeti %4"_s.arg(columnLetters(columns.number),
        columnLetters(columns.name), columnLetters(columns.surname), columnLetters(columns.gender));
    if (columns.headerRow == 0)
        return u"Öğrenci listesinde başlık satırı bulunamadı; E-Okul'un eski düzenindeki sütunlar okundu: %1."_s.arg(
            used);
    return u"Öğrenci listesinin %1. satırındaki başlığa göre okunan sütunlar: %2."_s.arg(columns.headerRow).arg(used);
}

QString rowList(const QList<int> &rows)
{
    QStringList numbers;
    for (const int row : rows)
        numbers.append(QString::number(row));
    return numbers.join(u", "_s);
}

QString legacyNote(const LegacyEncodedRows &rows)
{
    QStringList files;
    if (!rows.classList.isEmpty())
        files.append(u"sınıf listesinde %1"_s.arg(rowList(rows.classList)));
    if (!rows.studentList.isEmpty())
        files.append(u"öğrenci listesinde %1"_s.arg(rowList(rows.studentList)));
    if (files.isEmpty())
        return {};
    // Rows 3 and 7 of the class list with row 12 of the student list read "sınıf listesinde 3, 7;
    // öğrenci listesinde 12".
    return u"Windows-1254 (Türkçe) kodlamasıyla okunan satırlar: %1. Bu satırlardaki adları denetleyiniz."_s.arg(
        files.join(u"; "_s));
}

} // namespace

QString eokulImportSummary(
    const QList<EokulClass> &classes, const EokulStudents &read, const LegacyEncodedRows &legacyRows)
{
    QStringList parts{u"Dosyalardan %1 sınıfta %2 öğrenci okundu. Kayıtlı bütün öğrenciler silinip yerine bunlar "
                      "yazılacak."_s.arg(classes.size())
                          .arg(read.students.size()),
        u"Sınıflar ve öğrenci sayıları: %1"_s.arg(classCounts(classes, read.blockSizes)), columnsUsed(read.columns)};
    if (const QString note = legacyNote(legacyRows); !note.isEmpty())
        parts.append(note);
    const QString mismatch = blockMismatchQuestion(classes, read.blockSizes);
    // A mismatch text replaces the usual question, so the summary does not ask twice.
    parts.append(mismatch.isEmpty() ? u"Öğrenciler aktarılsın mı?"_s : mismatch);
    return parts.join(u"\n\n"_s);
}

} // namespace korvel::registry
