/*
 * Works out where every seat of an exam hall stands and keeps the result as a list with one column
 * and row per seat number. The constructor checks its arguments, then fills the list once through
 * one of two numbering schemes; place() only reads from it. Row counts are derived again from
 * capacity and desks per row on each call.
 */
#include "rooms/DeskLayout.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::rooms {

namespace {

int ceilDiv(int a, int b)
{
    return (a + b - 1) / b;
}

// Type A: walk the candidate places pair by pair, front to back, left desk
// before right, skipping columns past the row's end and, in the last row,
// the places beyond its quota.
QList<DeskPlace> walkTypeA(int capacity, int desksPerRow, int rows, int remainder)
{
    QList<DeskPlace> places;
    places.reserve(capacity);
    // Seven desks, three a row: three rows and a quota of 1, so the last row keeps column 1 and
    // refuses columns 2 and 3.
    int quota = remainder == 0 ? -1 : remainder; // -1: the last row is full
    const int candidates = 2 * rows * ceilDiv(desksPerRow, 2);
    for (int p = 1; p <= candidates; ++p) {
        const int pair = ceilDiv(p, 2 * rows);
        const int column = p % 2 == 1 ? 2 * pair - 1 : 2 * pair;
        // With 3 rows, p = 9 gives pair 2, column 3, row 2. A capacity of 0 makes no candidates,
        // so this never divides by zero rows.
        const int row = (ceilDiv(p, 2) - 1) % rows + 1;
        if (column > desksPerRow)
            continue;
        if (row == rows) {
            if (quota == 0)
                continue;
            if (quota > 0)
                --quota;
        }
        places.append({column, row});
    }
    return places;
}

QList<DeskPlace> byIndexTypeB(int capacity, int desksPerRow)
{
    QList<DeskPlace> places;
    places.reserve(capacity);
    for (int i = 0; i < capacity; ++i)
        places.append({i % desksPerRow + 1, i / desksPerRow + 1});
    return places;
}

} // namespace

std::optional<DeskType> deskTypeFromText(const QString &text)
{
    if (text == u"A"_s)
        return DeskType::A;
    if (text == u"B"_s)
        return DeskType::B;
    return std::nullopt;
}

QString deskTypeText(DeskType type)
{
    return type == DeskType::A ? u"A"_s : u"B"_s;
}

DeskLayout::DeskLayout(int capacity, int desksPerRow, DeskType type)
    : m_capacity(capacity)
    , m_desksPerRow(desksPerRow)
    , m_type(type)
{
    if (capacity < 0)
        throw std::runtime_error("Salon kapasitesi 0'dan küçük olamaz.");
    if (desksPerRow < 1)
        throw std::runtime_error("İlk sıra sayısı en az 1 olmalı.");
    // Must follow both checks, since rows() and the remainder divide by desksPerRow.
    m_places = type == DeskType::A ? walkTypeA(capacity, desksPerRow, rows(), capacity % desksPerRow)
                                   : byIndexTypeB(capacity, desksPerRow);
}

int DeskLayout::rows() const
{
    return ceilDiv(m_capacity, m_desksPerRow);
}

int DeskLayout::lastRowDesks() const
{
    if (m_capacity == 0)
        return 0;
    const int remainder = m_capacity % m_desksPerRow;
    return remainder == 0 ? m_desksPerRow : remainder;
}

DeskPlace DeskLayout::place(int seatNumber) const
{
    if (seatNumber < 1 || seatNumber > m_capacity)
        throw std::out_of_range("seat number outside the hall");
    return m_places.at(seatNumber - 1);
}

} // namespace korvel::rooms
