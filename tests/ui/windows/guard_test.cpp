/*
 * Clicks the buttons of a window whose handlers throw, one from the store and one directly, and
 * checks what reaches the scripted dialogs. Both handlers are connected through onClick(), the
 * path under test.
 */
#include "WindowFixture.h"
#include "store/StoreError.h"
#include "ui/TaskWindow.h"

#include <QPushButton>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

class FailingWindow final : public korvel::ui::TaskWindow
{
public:
    explicit FailingWindow(korvel::ui::Services &services)
        : TaskWindow(services, u"Deneme"_s)
    {
        onClick(&storeButton, &FailingWindow::storeFails);
        onClick(&textButton, &FailingWindow::textFails);
    }
    void storeFails()
    {
        ++reached;
        // No such table exists, so this statement has to throw; reached then stays at 1, and 2
        // would mean the handler ran on.
        store().exec(u"insert into yok_boyle_tablo values (1)"_s);
        ++reached;
    }
    void textFails() { throw std::runtime_error("Sınıf listesi boş."); }

    QPushButton storeButton;
    QPushButton textButton;
    int reached = 0;
};

class GuardTest : public korvel::testing::WindowFixture
{
};

} // namespace

TEST_F(GuardTest, AnErrorStopsTheHandlerAndShowsItsTextInTheErrorBox)
{
    FailingWindow window(services);
    window.show();
    window.storeButton.click();
    EXPECT_EQ(window.reached, 1);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().contains(u"yok_boyle_tablo"_s)) << dialogs.errors().first().toStdString();

    window.textButton.click();
    // errors() accumulates, so the second click adds to the first one's entry.
    ASSERT_EQ(dialogs.errors().size(), 2);
    EXPECT_EQ(dialogs.errors().last(), u"Sınıf listesi boş."_s);
    EXPECT_TRUE(window.isVisible());
}
