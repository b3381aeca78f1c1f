#pragma once

#include <QString>

namespace korvel::sheets {
class Workbook;
}

namespace korvel::registry {

// The columns of an E-Okul student list that the import reads.
struct EokulColumns
{
    // The header row the columns were found in; 0 when the list has none and
    // the columns are those of E-Okul's old layout.
    int headerRow = 0;
    int number = 2;
    int name = 4;
    int surname = 9;
    int gender = 14;
};

// Only these rows are searched for the header row, and only these columns
// for captions.
inline constexpr int eokulHeaderRows = 50;
inline constexpr int eokulColumnsSearched = 60;

// The first row among the first 50 whose captions name the school number, the
// name, the surname and the gender, as E-Okul writes them in any of its
// layouts ("Öğrenci No", "Adı", "Soyadı", "Cinsiyeti" and their variants; a
// running "S.No" is no school number). Throws a Turkish error naming the row
// when a header row names the first three but no gender, or holds the name
// and the surname in one column ("Adı Soyadı").
EokulColumns findEokulColumns(const sheets::Workbook &book);

// True when the row repeats the header's school-number and name captions, as
// lists printed page by page do.
bool isEokulHeaderRow(const sheets::Workbook &book, int row, const EokulColumns &columns);

// "Erkek" or "Kız", in any case, with or without Turkish letters.
bool isEokulGender(const QString &text);

// A column as the sheet's head shows it: 1 is A, 27 is AA.
QString columnLetters(int column);

} // namespace korvel::registry
