/*
 * Finds the columns of a student list by comparing folded header cells with ranked caption lists,
 * and recognises repeated header rows and gender cells. The columns that findEokulColumns returns
 * are what isEokulHeaderRow checks later rows against, using the same lists. Those lists must hold
 * folded spellings (capitals without Turkish marks, blanks or dots), because cells are folded
 * before an exact comparison.
 */
#include "registry/EokulColumns.h"

#include "registry/HeaderCaptions.h"
#include "registry/ImportRefusal.h"
#include "sheets/Workbook.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace korvel::registry {

namespace {

// Each role's captions, the most telling first: a row holding both "No" and
// "Öğrenci No" takes the school number from "Öğrenci No".
const QStringList numberCaptions{u"OGRENCINO"_s, u"OGRNO"_s, u"OGRENCINUMARASI"_s, u"OKULNO"_s, u"OKULNUMARASI"_s,
    u"NUMARASI"_s, u"NUMARA"_s, u"NO"_s, u"ON"_s};
const QStringList nameCaptions{u"ADI"_s, u"AD"_s, u"OGRENCIADI"_s, u"OGRENCININADI"_s};
const QStringList surnameCaptions{u"SOYADI"_s, u"SOYAD"_s, u"OGRENCISOYADI"_s, u"OGRENCININSOYADI"_s};
const QStringList genderCaptions{u"CINSIYETI"_s, u"CINSIYET"_s, u"CINS"_s};

} // namespace

EokulColumns findEokulColumns(const sheets::Workbook &book)
{
    for (int row = 1; row <= eokulHeaderRows && row <= book.rowCount(); ++row) {
        const QStringList cells = foldedRow(book, row, eokulColumnsSearched);
        const int number = captionColumn(cells, numberCaptions);
        const int name = captionColumn(cells, nameCaptions);
        const int surname = captionColumn(cells, surnameCaptions);
        // Tested before the skip below: a joined caption matches neither the name nor the surname
        // list, so such a row would otherwise be passed over without an error.
        if (number > 0 && (cells.contains(u"ADISOYADI"_s) || cells.contains(u"ADSOYAD"_s)))
            refuseImport(u"Öğrenci listesi dosyasının %1. satırındaki başlıkta ad ve soyad bir sütunda; E-Okul'dan "
                         "adı ve soyadı ayrı sütunlarda olan listeyi alınız."_s.arg(row));
        if (number == 0 || name == 0 || surname == 0)
            continue;
        const int gender = captionColumn(cells, genderCaptions);
        if (gender == 0)
            refuseImport(u"Öğrenci listesi dosyasının %1. satırındaki başlıkta cinsiyet sütunu yok (\"Cinsiyeti\" "
                         "bekleniyordu)."_s.arg(row));
        return {row, number, name, surname, gender};
    }
    // No header row was found: headerRow stays 0 and the struct's default columns apply.
    return {};
}

bool isEokulHeaderRow(const sheets::Workbook &book, int row, const EokulColumns &columns)
{
    // With the default columns (headerRow 0) no row counts as a repeated header.
    return columns.headerRow > 0 && numberCaptions.contains(foldedCaption(book.cellText(row, columns.number)))
        && nameCaptions.contains(foldedCaption(book.cellText(row, columns.name)));
}

bool isEokulGender(const QString &text)
{
    const QString gender = foldedCaption(text);
    return gender == u"ERKEK"_s || gender == u"KIZ"_s;
}

QString columnLetters(int column)
{
    QString letters;
    // The letters have no zero digit, hence the column - 1: 28 gives B, then 27 / 26 = 1 gives A,
    // so AB; 26 gives Z and stops.
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(QChar(u'A' + (column - 1) % 26));
    return letters;
}

} // namespace korvel::registry
