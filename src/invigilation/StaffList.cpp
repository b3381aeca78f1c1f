/*
 * Turns a staff workbook into a list of names and branches. findColumns looks for the header row
 * and the columns under it, then readStaffList walks the rows below, passing over blanks and
 * repeated headers and stopping at the first bad row. Nothing is stored here, so an error thrown
 * half way leaves the stored teachers untouched.
 */
#include "invigilation/StaffList.h"

#include "registry/EokulColumns.h"
#include "registry/HeaderCaptions.h"
#include "registry/PlainImport.h"
#include "sheets/Workbook.h"

#include <QHash>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::invigilation {

namespace {

// Captions are listed in the form the header cells have after folding: capitals without spaces or
// Turkish letters. A new caption has to be added in that form to match.
const QStringList fullNameCaptions{u"ADISOYADI"_s, u"ADSOYAD"_s, u"OGRETMENADISOYADI"_s, u"PERSONELADISOYADI"_s,
    u"OGRETMENINADISOYADI"_s, u"ADISOYADIUNVANI"_s};
const QStringList nameCaptions{u"ADI"_s, u"AD"_s, u"OGRETMENADI"_s, u"PERSONELADI"_s};
const QStringList surnameCaptions{u"SOYADI"_s, u"SOYAD"_s, u"OGRETMENSOYADI"_s, u"PERSONELSOYADI"_s};
const QStringList branchCaptions{u"BRANSI"_s, u"BRANS"_s, u"BRANSADI"_s, u"ALANI"_s, u"ALAN"_s, u"DERSI"_s, u"DERS"_s};

// Being noreturn, it lets findColumns end in a refusal without a return value.
[[noreturn]] void refuse(const QString &reason)
{
    throw std::runtime_error(QString(reason + u" Kayıtlı öğretmenler değiştirilmedi."_s).toStdString());
}

// Rows and columns count from 1, so 0 in a column means that its caption was not found.
struct StaffColumns
{
    int header = 0;
    int fullName = 0;
    int name = 0;
    int surname = 0;
    int branch = 0;
};

StaffColumns findColumns(const sheets::Workbook &book)
{
    for (int row = 1; row <= registry::eokulHeaderRows && row <= book.rowCount(); ++row) {
        const QStringList cells = registry::foldedRow(book, row, registry::eokulColumnsSearched);
        StaffColumns columns{row, registry::captionColumn(cells, fullNameCaptions),
            registry::captionColumn(cells, nameCaptions), registry::captionColumn(cells, surnameCaptions),
            registry::captionColumn(cells, branchCaptions)};
        // A single full name column is enough; otherwise the name and the surname must both be
        // there, or the row is not taken for the header.
        const bool named = columns.fullName > 0 || (columns.name > 0 && columns.surname > 0);
        if (!named)
            continue;
        // The first row with name captions is taken as the header, so a missing branch is refused
        // at once instead of searching further rows.
        if (columns.branch == 0)
            refuse(
                u"Öğretmen listesinin %1. satırındaki başlıkta branş sütunu yok (\"Branşı\" bekleniyordu)."_s.arg(row));
        return columns;
    }
    refuse(u"Öğretmen listesinin ilk %1 satırında adı ve branşı gösteren başlık satırı yok (\"Adı Soyadı\" ya da "
           "\"Adı\" ve \"Soyadı\", ve \"Branşı\" sütunları bekleniyordu)."_s.arg(registry::eokulHeaderRows));
}

QString nameAt(const sheets::Workbook &book, int row, const StaffColumns &columns)
{
    if (columns.fullName > 0)
        return book.cellText(row, columns.fullName).simplified();
    // When one of the two cells is empty, simplified() removes the space left over, so a row with
    // neither gives an empty name.
    return QString(book.cellText(row, columns.name) + u' ' + book.cellText(row, columns.surname)).simplified();
}

bool isName(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

QList<StaffMember> readStaffList(const sheets::Workbook &book)
{
    const StaffColumns columns = findColumns(book);
    // Repeated headers are recognised by this one column, the full name or else the name, compared
    // in folded form.
    const int fold = columns.fullName > 0 ? columns.fullName : columns.name;
    const QString headerCaption = registry::foldedCaption(book.cellText(columns.header, fold));
    QList<StaffMember> staff;
    QHash<QString, int> rowOfName;
    // Reading stops at the end of the sheet or plainImportRows rows below the header, whichever
    // comes first.
    const int last = std::min(book.rowCount(), columns.header + registry::plainImportRows);
    for (int row = columns.header + 1; row <= last; ++row) {
        const QString name = nameAt(book, row, columns);
        const QString branch = book.cellText(row, columns.branch).simplified();
        // Has to come before the checks below, or a header repeated further down would be read as
        // a teacher with the caption as name.
        if (registry::foldedCaption(book.cellText(row, fold)) == headerCaption)
            continue;
        if (name.isEmpty() && branch.isEmpty())
            continue;
        if (name.isEmpty())
            refuse(u"Öğretmen listesinin %1. satırında branş (\"%2\") var ama ad yok."_s.arg(row).arg(branch));
        if (!isName(name))
            refuse(u"Öğretmen listesinin %1. satırındaki \"%2\" bir ad değil."_s.arg(row).arg(name));
        // Letter case does not tell two teachers apart: "Ece Ak" and "ECE AK" share a key and are
        // refused with both row numbers. importStaff matches names in the same way.
        const QString key = name.toUpper();
        if (const auto first = rowOfName.constFind(key); first != rowOfName.constEnd())
            refuse(u"Öğretmen listesinde \"%1\" iki kez var: %2. ve %3. satırlar."_s.arg(name).arg(*first).arg(row));
        rowOfName.insert(key, row);
        staff.append({name, branch});
    }
    if (staff.isEmpty())
        refuse(u"Öğretmen listesinin %1. satırdaki başlığının altında öğretmen yok."_s.arg(columns.header));
    return staff;
}

} // namespace korvel::invigilation
