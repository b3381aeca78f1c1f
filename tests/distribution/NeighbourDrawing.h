#pragma once

#include "rooms/DeskLayout.h"

#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>

// A hall's seating as a teacher draws it, front row first, one text per
// desk from the left: a level, "-" for an empty seat; "|" marks the aisles
// and is skipped. Returns the level on each seat, index 0 = seat 1.
inline QStringList levelsFromDrawing(const korvel::rooms::DeskLayout &layout, const QStringList &rows)
{
    QMap<QPair<int, int>, QString> drawn; // (row, column) -> level
    for (int row = 0; row < rows.size(); ++row) {
        int column = 0;
        for (const QString &cell : rows[row].split(u' ', Qt::SkipEmptyParts)) {
            if (cell == u"|")
                continue;
            ++column;
            drawn.insert({row + 1, column}, cell == u"-" ? QString() : cell);
        }
    }
    QStringList levels;
    for (const korvel::rooms::DeskPlace &p : layout.places()) {
        EXPECT_TRUE(drawn.contains({p.row, p.column})) << "no desk drawn at row " << p.row << ", column " << p.column;
        levels << drawn.value({p.row, p.column});
    }
    EXPECT_EQ(drawn.size(), layout.capacity()) << "the drawing has desks the hall has not";
    return levels;
}

// The drawing of a seating, the other way round.
inline QStringList drawingOf(const korvel::rooms::DeskLayout &layout, const QStringList &levelBySeat)
{
    QMap<QPair<int, int>, QString> cells;
    for (int seat = 0; seat < levelBySeat.size() && seat < layout.capacity(); ++seat) {
        const korvel::rooms::DeskPlace p = layout.place(seat + 1);
        cells.insert({p.row, p.column}, levelBySeat[seat].isEmpty() ? QStringLiteral("-") : levelBySeat[seat]);
    }
    QStringList rows;
    for (int row = 1; row <= layout.rows(); ++row) {
        QStringList line;
        for (int column = 1; column <= layout.desksPerRow(); ++column) {
            if (!cells.contains({row, column}))
                break;
            if (column > 1 && column % 2 == 1)
                line << QStringLiteral("|");
            line << cells.value({row, column});
        }
        rows << line.join(u' ');
    }
    return rows;
}
