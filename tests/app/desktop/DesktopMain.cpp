#include "XDesktop.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

// The tests of this program need a real X display with a window manager.
// Without one, each test is skipped with the reason; inside
// scripts/desktop-session.sh a missing desktop is a failure.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "xcb");
    std::unique_ptr<QApplication> application;
    if (korvel::testing::xdesktop::available())
        application = std::make_unique<QApplication>(argc, argv);
    return RUN_ALL_TESTS();
}
