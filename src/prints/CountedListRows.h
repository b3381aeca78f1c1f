#pragma once

namespace korvel::prints {

// Where the student rows of the counted control list stand: 45 rows under
// the title block of page 1, then 46 rows a page under a header at top 10.
// When the count cells leave the title too little room, the title block,
// header and rows of page 1 move down by whole rows below the cells, and
// page 1 holds that many rows fewer.
struct RowPlace
{
    int page = 0; // from 0
    int top = 0; // report units from the top of the page's title band
    bool operator==(const RowPlace &) const = default;
};

constexpr int firstPageRows = 45;
constexpr int laterPageRows = 46;
constexpr int laterHeaderTop = 10;
constexpr int countedRowHeight = 20;

// n counts the students from 1; shiftRows is how far page 1 moved down.
RowPlace countedRowPlace(int n, int shiftRows = 0);

} // namespace korvel::prints
