#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace korvel::rooms {

// Where the desks of an exam hall stand: its seat numbers in rows and desk
// pairs, worked out from the capacity, the desks per row and the numbering
// type of its `salon` row. Shared by the halls window preview and the
// seating-plan sheet, so both always draw the same room.
//
//   const auto hall = rooms::findHall(store, place);     // Halls.h; nullopt: no such hall
//   const auto type = rooms::deskTypeFromText(hall->type); // nullopt: neither "A" nor "B"
//   rooms::DeskLayout layout(int(hall->capacity), int(hall->desksPerRow), *type);
//   layout.rows();            // R, front to back
//   layout.lastRowDesks();    // desks in the last row (the leftmost ones)
//   layout.place(seat);       // column and row of seat 1..C, both counted from 1
//   layout.places();          // every place, index 0 = seat 1
//
// Columns pair up 1-2, 3-4, ...; with an odd count the last "pair" is the
// single last column. The aisle after a pair is the caller's to draw:
// it falls after every even column, (column - 1) / 2 aisles lie left of a column.

enum class DeskType {
    A, // pair by pair from the left, front to back inside a pair
    B, // row by row from the front, left to right inside a row
};

// The stored one-letter text ("A" or "B"), compared exactly; nullopt otherwise.
std::optional<DeskType> deskTypeFromText(const QString &text);
QString deskTypeText(DeskType type);

struct DeskPlace
{
    int column = 0; // 1 = leftmost
    int row = 0; // 1 = front
    bool operator==(const DeskPlace &) const = default;
};

class DeskLayout
{
public:
    // A capacity below 0 or fewer than one desk per row is refused with a
    // Turkish std::runtime_error; a capacity of 0 gives an empty room.
    DeskLayout(int capacity, int desksPerRow, DeskType type);

    int capacity() const { return m_capacity; }
    int desksPerRow() const { return m_desksPerRow; }
    DeskType type() const { return m_type; }

    int rows() const;
    int lastRowDesks() const;

    // Seat numbers run from 1 to capacity(); others raise std::out_of_range.
    DeskPlace place(int seatNumber) const;
    const QList<DeskPlace> &places() const { return m_places; }

private:
    int m_capacity;
    int m_desksPerRow;
    DeskType m_type;
    QList<DeskPlace> m_places;
};

} // namespace korvel::rooms
