#include "prints/CountedListRows.h"

namespace korvel::prints {

RowPlace countedRowPlace(int n, int shiftRows)
{
    const int onFirstPage = firstPageRows - shiftRows;
    if (n <= onFirstPage)
        return {0, 105 + countedRowHeight * (shiftRows + n)};
    // Past 91 students further pages follow the second one, rather than
    // writing row 92 over row 46.
    const int later = n - onFirstPage - 1;
    return {1 + later / laterPageRows, 30 + countedRowHeight * (later % laterPageRows)};
}

} // namespace korvel::prints
