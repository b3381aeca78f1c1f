/*
 * Checks that the progress window follows `start` and `advance`, called through the interface that
 * long work sees, in its bar and in its two numbers.
 */
#include "WindowFixture.h"
#include "app/StatusWindow.h"

#include <QLabel>
#include <QProgressBar>

using namespace Qt::StringLiterals;
namespace statusNames = korvel::app::statusNames;

namespace {
using StatusWindowTest = korvel::testing::WindowFixture;
}

TEST_F(StatusWindowTest, TheBarMovesWithTheCount)
{
    korvel::app::StatusWindow window(services);
    korvel::ui::ProgressDisplay &display = window;
    display.start(30);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), u"KORVEL - Durum Göstergesi"_s);
    auto *bar = control<QProgressBar>(&window, statusNames::progress);
    EXPECT_EQ(bar->maximum(), 30);
    EXPECT_EQ(bar->value(), 0);
    display.advance(12);
    EXPECT_EQ(bar->value(), 12);
    EXPECT_EQ(control<QLabel>(&window, statusNames::doneCount)->text(), u"12"_s);
    EXPECT_EQ(control<QLabel>(&window, statusNames::totalCount)->text(), u"30"_s);
    // The argument is the number done so far, not a step: 12 and then 30 give 30, not 42.
    display.advance(30);
    EXPECT_EQ(bar->value(), 30);

    // An empty hall still shows a whole bar, not a busy one.
    display.start(0);
    // A QProgressBar running from 0 to 0 shows the busy animation, so the maximum has to be 1
    // here; the 30 of the last run must be gone too.
    display.advance(0);
    EXPECT_EQ(bar->maximum(), 1);
    EXPECT_EQ(bar->value(), 0);
}
