/*
 * Maps desk indexes to positions on the drawing, those positions to stored column and row numbers,
 * and dropped points back to grid places. A shape gives the desks per row and the group size
 * between aisles. The two helpers read the front row, so a whole row is compared as a list.
 */
#include "rooms/ClassroomGrid.h"

#include <QList>
#include <gtest/gtest.h>

using namespace korvel::rooms;

namespace {

QList<int> frontRowLefts(const ClassroomShape &shape)
{
    QList<int> lefts;
    for (int i = 0; i < shape.desksPerRow; ++i)
        lefts << classroomDeskPosition(i, shape).x();
    return lefts;
}

QList<int> storedColumns(const ClassroomShape &shape)
{
    QList<int> columns;
    for (int i = 0; i < shape.desksPerRow; ++i)
        columns << storedDeskPlace(classroomDeskPosition(i, shape)).column;
    return columns;
}

TEST(ClassroomGrid, DefaultClassroomDesksAndTheirStoredPlaces)
{
    const ClassroomShape shape{6, 2};
    // Desks are 40 apart, with 10 more for the aisle after each pair: 50 + 40 + 10 = 100.
    EXPECT_EQ(frontRowLefts(shape), (QList<int>{10, 50, 100, 140, 190, 230}));
    EXPECT_EQ(storedColumns(shape), (QList<int>{1, 2, 3, 4, 5, 6}));
    QList<int> tops;
    QList<int> rows;
    for (int i = 0; i < 30; i += 6) {
        tops << classroomDeskPosition(i, shape).y();
        rows << storedDeskPlace(classroomDeskPosition(i, shape)).row;
    }
    EXPECT_EQ(tops, (QList<int>{65, 110, 155, 200, 245}));
    EXPECT_EQ(rows, (QList<int>{2, 3, 4, 5, 6})) << "the front row is stored as row 2";
    EXPECT_EQ(classroomDeskPosition(29, shape), QPoint(230, 245));
}

// Aisles are not taken off the stored column, so numbers skip once they add
// up to a desk's width: stored plans rely on these numbers.
TEST(ClassroomGrid, StoredColumnsSkipANumberBehindEnoughAisles)
{
    EXPECT_EQ(frontRowLefts({6, 1}), (QList<int>{10, 60, 110, 160, 210, 260}));
    // The results match x / 40 + 1 in whole numbers: the fourth desk at 160 gives 5, skipping 4.
    EXPECT_EQ(storedColumns({6, 1}), (QList<int>{1, 2, 3, 5, 6, 7}));
    EXPECT_EQ(storedColumns({9, 2}), (QList<int>{1, 2, 3, 4, 5, 6, 8, 9, 10}));
    EXPECT_EQ(storedColumns({9, 9}), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "one group: no aisle";
}

TEST(ClassroomGrid, ADroppedDeskSnapsToTheGridColumnAndRowItWasReleasedIn)
{
    // Columns go by the left edges, so 85 stays in the column at 50 although 100 is nearer. Tops
    // follow bands of 45: 100 / 45 gives 2, and 20 + 2 x 45 = 110. Past the last column x is held
    // at 230, while y 400 still gets its own band at 380.
    const struct
    {
        ClassroomShape shape;
        QPoint released;
        QPoint settles;
        const char *why;
    } cases[] = {
        {{6, 2}, {100, 65}, {100, 65}, "released at its own place: stays"},
        {{6, 1}, {160, 65}, {160, 65}, "behind three aisles it still stays in its column"},
        {{9, 2}, {280, 110}, {280, 110}, "the seventh column of nine stays the seventh"},
        {{6, 2}, {117, 130}, {100, 110}, "inside the third column's cell, second row band"},
        {{6, 2}, {85, 100}, {50, 110}, "left of the third cell: second column"},
        {{6, 2}, {600, 400}, {230, 380}, "past the last column: column K"},
        {{6, 2}, {0, 0}, {10, 20}, "into the board strip: the top band"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(snappedDeskPosition(c.released, c.shape), c.settles) << c.why;
}

} // namespace
