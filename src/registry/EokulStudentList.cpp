#include "registry/EokulCaption.h"
#include "registry/EokulImport.h"
#include "registry/ImportNumbers.h"
#include "registry/ImportRefusal.h"
#include "sheets/Workbook.h"
#include "store/Values.h"

#include <QHash>
#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace korvel::registry {

namespace {

// The class that a row other than a student row names, such as "AL - 9.
// Sınıf / A Şubesi" above a block.
std::optional<EokulCaption> headingOf(const sheets::Workbook &book, int row)
{
    for (int column = 1; column <= eokulColumnsSearched; ++column) {
        const QString text = book.cellText(row, column);
        if (!text.isEmpty()) {
            if (auto caption = findEokulCaption(text))
                return caption;
        }
    }
    return std::nullopt;
}

bool isStudentRow(const QString &number)
{
    return store::isWholeNumber(number);
}

bool hasHeadingRows(const sheets::Workbook &book, const EokulColumns &columns)
{
    for (int row = 1; row <= book.rowCount(); ++row) {
        if (!isStudentRow(book.cellText(row, columns.number)) && headingOf(book, row))
            return true;
    }
    return false;
}

// Reads the rows one by one, keeping which class the coming block belongs to.
class StudentListReader
{
public:
    StudentListReader(const sheets::Workbook &book, const QList<EokulClass> &classes, EokulStudents &read)
        : m_book(book)
        , m_classes(classes)
        , m_read(read)
    {
    }

    void readRow(int row)
    {
        const QString number = m_book.cellText(row, m_read.columns.number);
        if (isStudentRow(number)) {
            addStudent(row, number);
            return;
        }
        // A header repeated on every printed page is passed over.
        if (readHeading(row) || isEokulHeaderRow(m_book, row, m_read.columns))
            return;
        // Text without a name beside it is a footer or a date, not a student.
        if (!number.isEmpty() && !(name(row).isEmpty() && surname(row).isEmpty()))
            refuseImport(
                u"Öğrenci listesi dosyasının %1. satırında okul numarası \"%2\" bir tam sayı değil."_s.arg(row).arg(
                    number));
        // Under a heading only the next heading moves on: a page break
        // repeats blank, title, header and footer rows inside a block.
        if (m_led)
            return;
        // The row ends the block; between a heading and its block, rows
        // belong to nothing.
        if (!m_named)
            ++m_next;
        m_inBlock = false;
    }

    // A heading row names the class of the block below it; false when the
    // row is none.
    bool readHeading(int row)
    {
        const auto heading = headingOf(m_book, row);
        if (!heading)
            return false;
        if (!continuesBlock(*heading)) {
            m_next = classNamed(*heading, row);
            m_inBlock = false;
        }
        m_named = true;
        m_led = true;
        return true;
    }

private:
    QString name(int row) const { return m_book.cellText(row, m_read.columns.name); }
    QString surname(int row) const { return m_book.cellText(row, m_read.columns.surname); }

    void addStudent(int row, const QString &number)
    {
        if (!m_inBlock) {
            // A class announced without students has no block in some
            // exports: a block that would start at it belongs to the next.
            if (!m_named) {
                qsizetype next = m_next;
                while (next < m_classes.size() && m_classes[next].count == 0)
                    ++next;
                if (next < m_classes.size())
                    m_next = next;
            }
            m_inBlock = true;
            m_named = false;
        }
        if (m_next >= m_classes.size())
            refuseImport(u"Öğrenci listesi dosyasının %1. satırındaki öğrenci (okul numarası \"%2\") hiçbir sınıfa "
                         "düşmüyor: sınıf listesindeki %3 sınıfın öğrencileri bu satırdan önce bitti."_s.arg(row)
                             .arg(number)
                             .arg(m_classes.size()));
        const EokulColumns &columns = m_read.columns;
        const QString gender = m_book.cellText(row, columns.gender);
        if (!isEokulGender(gender))
            refuseImport(u"Öğrenci listesi dosyasının %1. satırında cinsiyet (%2 sütunu) \"%3\": \"Erkek\" ya da "
                         "\"Kız\" bekleniyordu."_s.arg(row)
                             .arg(columnLetters(columns.gender), gender));
        m_read.students.append(
            {m_classes[m_next].caption, number, store::wholeNumber(number), name(row), surname(row), gender, row});
        ++m_read.blockSizes[m_next];
    }

    // A page break may repeat the heading of the class being read: it goes
    // on while that class has fewer students than its count, or when no
    // other class carries the same caption.
    bool continuesBlock(const EokulCaption &heading) const
    {
        if (!m_led || m_next >= m_classes.size() || m_classes[m_next].key != heading.key())
            return false;
        if (m_read.blockSizes[m_next] < m_classes[m_next].count)
            return true;
        return m_headingUses.value(heading.key()) >= classesKeyed(heading.key());
    }

    qsizetype classesKeyed(const QString &key) const
    {
        return std::count_if(
            m_classes.cbegin(), m_classes.cend(), [&key](const EokulClass &c) { return c.key == key; });
    }

    // The class list's class that a heading names: by its full caption
    // first (the second heading of a twice-listed class is the second
    // class), then by level and branch alone.
    qsizetype classNamed(const EokulCaption &heading, int row)
    {
        const int use = m_headingUses[heading.key()]++;
        int seen = 0;
        for (qsizetype k = 0; k < m_classes.size(); ++k) {
            if (m_classes[k].key == heading.key() && seen++ == use)
                return k;
        }
        for (qsizetype k = 0; k < m_classes.size(); ++k) {
            if (m_classes[k].caption == heading.className())
                return k;
        }
        refuseImport(
            u"Öğrenci listesi dosyasının %1. satırındaki %2 sınıfı sınıf listesi dosyasında yok."_s.arg(row).arg(
                heading.className()));
    }

    const sheets::Workbook &m_book;
    const QList<EokulClass> &m_classes;
    EokulStudents &m_read;
    qsizetype m_next = 0;
    // A heading has named the class of the coming block.
    bool m_named = false;
    // Some heading has named a class: from here on blocks are led by them.
    bool m_led = false;
    bool m_inBlock = false;
    QHash<QString, int> m_headingUses;
};

} // namespace

EokulStudents readEokulStudents(const sheets::Workbook &book, const QList<EokulClass> &classes,
    const std::function<void(int row, int lastRow)> &onRow)
{
    EokulStudents read;
    read.blockSizes.fill(0, classes.size());
    read.columns = findEokulColumns(book);
    const int firstRow = std::max(2, read.columns.headerRow + 1);
    const bool named = hasHeadingRows(book, read.columns);
    // Without headings only the rows the counts announce are read: each
    // class's students and the row that ends its block, the last one left out.
    const qint64 announced = std::accumulate(classes.cbegin(), classes.cend(), qint64(classes.size()) - 1,
        [](qint64 sum, const EokulClass &c) { return sum + c.count; });
    // Rows past the sheet's end are empty: they could only end blocks, so
    // reading stops (and the progress is counted) at the sheet's last row.
    const int lastRow = named ? book.rowCount() : int(std::min<qint64>(firstRow - 1 + announced, book.rowCount()));
    StudentListReader reader(book, classes, read);
    // A heading can stand above the header row.
    for (int row = 1; row < firstRow; ++row)
        reader.readHeading(row);
    qint64 left = announced;
    for (int row = firstRow; row <= book.rowCount() && (named || left > 0); ++row) {
        reader.readRow(row);
        if (!isEokulHeaderRow(book, row, read.columns))
            --left;
        onRow(row, lastRow);
    }
    const qint64 counted = announced + 1 - classes.size();
    if (read.students.isEmpty() && counted > 0)
        refuseImport(u"Öğrenci listesinde öğrenci bulunamadı: sınıf listesi %1 öğrenci bildiriyor, öğrenci listesi "
                     "dosyasında okul numarası olan hiçbir satır yok. Öğrenci listesi olarak doğru dosyanın "
                     "seçildiğini denetleyiniz."_s.arg(counted));
    refuseRepeatedNumbers(read.students, u"Öğrenci listesi dosyasında"_s);
    return read;
}

} // namespace korvel::registry
