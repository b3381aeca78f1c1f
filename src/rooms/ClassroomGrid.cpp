#include "rooms/ClassroomGrid.h"

namespace korvel::rooms {

namespace {

constexpr int margin = 10;
constexpr int firstRowTop = 65;
constexpr int rowPitch = 45;
constexpr int aisle = 10;
constexpr int rowOffset = 20; // a desk's top inside its 45-pixel row band

int floorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

int columnLeft(int column, int groupSize)
{
    return margin + classroomDeskSize * column + aisle * (column / groupSize);
}

} // namespace

QPoint classroomDeskPosition(int index, const ClassroomShape &shape)
{
    const int row = index / shape.desksPerRow;
    const int column = index % shape.desksPerRow;
    return {columnLeft(column, shape.groupSize), firstRowTop + rowPitch * row};
}

StoredDeskPlace storedDeskPlace(QPoint topLeft)
{
    return {floorDiv(topLeft.x(), classroomDeskSize) + 1, floorDiv(topLeft.y(), rowPitch) + 1};
}

// Counting the aisles keeps a desk dropped where it stood in its own column;
// forty pixels a column without them would push it one column right once
// the aisles in front of it add up to a desk's width.
QPoint snappedDeskPosition(QPoint topLeft, const ClassroomShape &shape)
{
    int column = 0;
    while (column + 1 < shape.desksPerRow && columnLeft(column + 1, shape.groupSize) - margin <= topLeft.x())
        ++column;
    return {columnLeft(column, shape.groupSize), rowPitch * floorDiv(topLeft.y(), rowPitch) + rowOffset};
}

} // namespace korvel::rooms
