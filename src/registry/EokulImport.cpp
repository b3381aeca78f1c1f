#include "registry/EokulImport.h"

#include "registry/ImportClassOrder.h"
#include "sheets/Workbook.h"
#include "store/Values.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::registry {

namespace {

const QString unchanged = u" Kayıtlı öğrenciler değiştirilmedi."_s;

[[noreturn]] void fail(const QString &text)
{
    throw std::runtime_error(QString(text + unchanged).toStdString());
}

// Counted from 1, as the positions in the caption rule; a length of 0 or less
// gives empty text, and a piece that runs past the end stops there.
QString piece(const QString &text, qsizetype start, qsizetype length)
{
    return length > 0 ? text.mid(start - 1, length) : QString();
}

int classCount(const QString &text, int row)
{
    if (!store::isWholeNumber(text) || store::wholeNumber(text) < 0 || store::wholeNumber(text) > INT_MAX)
        fail(u"Sınıf listesi dosyasının %1. satırında sınıf mevcudu (14. sütun) \"%2\" geçerli bir öğrenci "
             "sayısı değil."_s.arg(row)
                 .arg(text));
    return int(store::wholeNumber(text));
}

} // namespace

QString eokulClassCaption(const QString &cellText)
{
    const qsizetype dash = cellText.indexOf(u'-') + 1;
    const qsizetype classWord = cellText.indexOf(u"Sınıf"_s) + 1;
    const qsizetype slash = cellText.indexOf(u'/') + 1;
    const qsizetype branchWord = cellText.indexOf(u"Şubesi"_s) + 1;
    const QString level = piece(cellText, dash + 1, classWord - dash - 3);
    const QString branch = piece(cellText, slash + 1, branchWord - slash - 1).trimmed();
    return level + u'/' + branch;
}

QList<EokulClass> readEokulClasses(const sheets::Workbook &book, const std::function<void(int row)> &onRow)
{
    QList<EokulClass> classes;
    for (int row = 1; row <= eokulClassListRows; ++row) {
        const QString text = book.cellText(row, 1);
        if (text.contains(u'-')) {
            QString caption = eokulClassCaption(text);
            const bool listed = std::any_of(
                classes.cbegin(), classes.cend(), [&](const EokulClass &known) { return known.caption == caption; });
            if (listed)
                caption += u'1';
            const QString countText = book.cellText(row, 14);
            classes.append({caption, countText, book.cellText(row, 11), book.cellText(row, 13), classCount(countText, row)});
        }
        onRow(row);
    }
    if (classes.isEmpty())
        fail(u"Sınıf listesi dosyasının ilk %1 satırında hiç sınıf yok (1. sütunda \"-9. Sınıf / A Şubesi\" "
             "gibi bir yazı bekleniyordu)."_s.arg(eokulClassListRows));
    return classes;
}

void sortEokulClasses(QList<EokulClass> &classes)
{
    std::stable_sort(classes.begin(), classes.end(),
        [](const EokulClass &a, const EokulClass &b) { return classCaptionLess(a.caption, b.caption); });
}

EokulStudents readEokulStudents(const sheets::Workbook &book, const QList<EokulClass> &classes,
    const std::function<void(int row, int lastRow)> &onRow)
{
    EokulStudents read;
    read.blockSizes.fill(0, classes.size());
    const qint64 lastRow = std::accumulate(classes.cbegin(), classes.cend(), qint64(classes.size()),
        [](qint64 sum, const EokulClass &c) { return sum + c.count; });
    // Rows past the sheet's end are empty: they could only end blocks, so
    // reading stops (and the progress is counted) at the sheet's last row.
    const int lastRead = int(std::min<qint64>(lastRow, book.rowCount()));
    qsizetype block = 0;
    for (int row = 2; row <= lastRead; ++row) {
        const QString number = book.cellText(row, 2);
        if (number.isEmpty()) {
            ++block;
        } else {
            if (block >= classes.size())
                fail(u"Öğrenci listesi dosyasının %1. satırındaki öğrenci (okul numarası \"%2\") hiçbir sınıfa "
                     "düşmüyor: sınıf listesindeki %3 sınıfın öğrencileri bu satırdan önce bitti."_s.arg(row)
                         .arg(number)
                         .arg(classes.size()));
            if (!store::isWholeNumber(number))
                fail(
                    u"Öğrenci listesi dosyasının %1. satırında okul numarası \"%2\" bir tam sayı değil."_s.arg(row).arg(
                        number));
            read.students.append({classes[block].caption, number, store::wholeNumber(number), book.cellText(row, 4),
                book.cellText(row, 9), book.cellText(row, 14)});
            ++read.blockSizes[block];
        }
        onRow(row, lastRead);
    }
    return read;
}

QString blockMismatchQuestion(const QList<EokulClass> &classes, const QList<int> &blockSizes)
{
    QStringList lines;
    for (qsizetype k = 0; k < classes.size(); ++k) {
        if (blockSizes.value(k) != classes[k].count)
            lines.append(u"%1: mevcut %2, öğrenci listesinde %3"_s.arg(classes[k].caption)
                             .arg(classes[k].count)
                             .arg(blockSizes.value(k)));
    }
    if (lines.isEmpty())
        return {};
    return u"Öğrenci listesindeki sınıf bölümleri sınıf listesindeki mevcutlarla uyuşmuyor:\n\n%1\n\n"
           "Öğrenciler başka sınıflara yazılmış olabilir. Öğrenciler yine de aktarılsın mı?"_s.arg(lines.join(u'\n'));
}

} // namespace korvel::registry
