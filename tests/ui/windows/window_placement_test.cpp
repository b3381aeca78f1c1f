/*
 * Checks window placement against a table of wanted and least sizes, with the expected frame of
 * each.
 */
#include "ui/WindowPlacement.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

struct PlacementCase
{
    const char *what;
    QSize wanted;
    QSize minimum;
    QRect expected;
};

// A 1366 × 768 screen whose main window leaves 1366 × 574 below its ribbon.
const QRect screen(0, 0, 1366, 768);
// 194 + 574 = 768, so this area ends at the screen's bottom edge.
const QRect belowRibbon(0, 194, 1366, 574);

} // namespace

TEST(WindowPlacement, CentresBelowTheRibbonInsideTheScreen)
{
    // In the first case x is (1366 - 400) / 2 = 483 and y is 194 + (574 - 200) / 2 = 381. In the
    // third, 650 exceeds 574, so the frame rests on the bottom edge: 768 - 650 = 118.
    const QList<PlacementCase> cases{
        {"small: centred below the ribbon", {400, 200}, {100, 100}, {483, 381, 400, 200}},
        {"tall: shrunk to the area below the ribbon", {640, 745}, {300, 400}, {363, 194, 640, 574}},
        {"least height above the area: reaches into the ribbon", {640, 745}, {300, 650}, {363, 118, 640, 650}},
        {"taller than the screen at its least: from the top of the screen", {640, 900}, {300, 900}, {363, 0, 640, 900}},
        {"wider than the screen: as wide as the screen", {1600, 300}, {200, 100}, {0, 331, 1366, 300}},
    };
    for (const PlacementCase &c : cases)
        EXPECT_EQ(korvel::ui::placedFrame(c.wanted, c.minimum, belowRibbon, screen), c.expected) << c.what;
}
