#pragma once

namespace korvel::prints {

// Where the student rows of the counted control list stand: 45 rows under
// the title block of page 1, then 46 rows a page under a header at top 10.
struct RowPlace
{
    int page = 0; // from 0
    int top = 0;  // report units from the top of the page's title band
    bool operator==(const RowPlace &) const = default;
};

constexpr int firstPageRows = 45;
constexpr int laterPageRows = 46;
constexpr int laterHeaderTop = 10;

// n counts the students from 1.
RowPlace countedRowPlace(int n);

} // namespace korvel::prints
