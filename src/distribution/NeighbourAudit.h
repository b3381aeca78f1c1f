#pragma once

#include "rooms/DeskLayout.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace korvel::distribution {

// How two seats of a hall stand to each other. A desk pair is two seats side
// by side; the aisle runs between one pair and the next; rows run front to
// back. Diagonal: one row ahead or behind and one column left or right,
// inside a pair or across the aisle.
enum class NeighbourKind {
    DeskMate,
    FrontBack,
    AcrossAisle,
    Diagonal,
};
inline constexpr int neighbourKindCount = 4;
inline constexpr std::array<NeighbourKind, neighbourKindCount> neighbourKinds{
    NeighbourKind::DeskMate, NeighbourKind::FrontBack, NeighbourKind::AcrossAisle, NeighbourKind::Diagonal};

struct NeighbourPair
{
    int first = 0; // seat numbers from 1, first < second
    int second = 0;
    NeighbourKind kind = NeighbourKind::DeskMate;
    bool operator==(const NeighbourPair &) const = default;
};

// Every pair of neighbouring seats of the hall, each once, in seat order.
QList<NeighbourPair> neighbourPairs(const rooms::DeskLayout &layout);

// The level an audit sees on a seat: the class's level, or nothing for a
// placeholder ("BOŞ BOŞ"), which stands for an empty desk.
QString auditedLevel(const QString &className, const QString &studentName);

struct NeighbourCounts
{
    std::array<int, neighbourKindCount> seatPairs{}; // neighbouring seat pairs of the hall
    std::array<int, neighbourKindCount> occupied{}; // of them, both seats hold a student
    std::array<int, neighbourKindCount> sameLevel{}; // of them, both students of one level

    int seatPairsOf(NeighbourKind kind) const { return seatPairs[int(kind)]; }
    int occupiedOf(NeighbourKind kind) const { return occupied[int(kind)]; }
    int sameLevelOf(NeighbourKind kind) const { return sameLevel[int(kind)]; }
    int totalSameLevel() const;
    NeighbourCounts &operator+=(const NeighbourCounts &other);
};

// `levelBySeat[i]` is the level on seat i + 1; an empty text, or a seat past
// the list, is a seat nobody counts on. Seats past the hall's capacity have
// no desk and so no neighbours.
NeighbourCounts auditHall(const QList<NeighbourPair> &pairs, const QStringList &levelBySeat);
NeighbourCounts auditHall(const rooms::DeskLayout &layout, const QStringList &levelBySeat);

} // namespace korvel::distribution
