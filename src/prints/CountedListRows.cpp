#include "prints/CountedListRows.h"

namespace korvel::prints {

RowPlace countedRowPlace(int n)
{
    if (n <= firstPageRows)
        return {0, 105 + 20 * n};
    // Past 91 students further pages follow the second one, rather than
    // writing row 92 over row 46.
    const int later = n - firstPageRows - 1;
    return {1 + later / laterPageRows, 30 + 20 * (later % laterPageRows)};
}

} // namespace korvel::prints
