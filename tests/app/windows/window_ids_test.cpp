/*
 * Checks that ribbon buttons, home page steps and window ids each lead to the window with the
 * expected object name. The fixture holds one shell, and its helper clicks a button, notes which
 * task windows are visible and closes them again, so each click starts with none open. Expected
 * names are written as literals in the tests, and count checks make a button or step left out of a
 * list show up as a failure.
 */
#include "WindowFixture.h"
#include "app/HomePage.h"
#include "app/RibbonButton.h"
#include "app/Shell.h"

#include <QPushButton>
#include <stdexcept>

using namespace Qt::StringLiterals;
namespace homePageNames = korvel::app::homePageNames;
using korvel::app::WindowId;

namespace {

// Both fields are object names: the ribbon button to click and the one window that must then be
// showing.
struct Entry
{
    QString button;
    QString window;
};

class WindowIdsTest : public korvel::testing::WindowFixture
{
protected:
    // The objectNames of the task windows showing, after `button` was clicked.
    QStringList showingAfterClicking(QAbstractButton *button)
    {
        button->click();
        QStringList showing;
        // Looks at every window instead of just the expected one, so a click that opens a second
        // window, or none, also fails the comparison.
        for (QWidget *window : shell.windows().all()) {
            if (window->isVisible())
                showing.append(window->objectName());
        }
        // Without this the windows of earlier clicks would still be visible and would appear in
        // the next result.
        for (QWidget *window : shell.windows().all())
            window->close();
        return showing;
    }

    // Built from the services of the base class, which is constructed before this member. Each
    // test gets a fresh fixture and so a fresh shell.
    korvel::app::Shell shell{services};
};

} // namespace

TEST_F(WindowIdsTest, EveryRibbonButtonOpensTheWindowItNames)
{
    // Written out rather than taken from the ribbon's table, so that a button pointed at the wrong id fails.
    const QList<Entry> entries{
        {u"dxBarLargeButton2"_s, u"TForm2"_s},
        {u"dxBarLargeButton14"_s, u"TForm17"_s},
        {u"dxBarLargeButton15"_s, u"TForm16"_s},
        {u"dxBarLargeButton3"_s, u"TForm4"_s},
        {u"dxBarLargeButton33"_s, u"TForm33"_s},
        {u"dxBarLargeButton4"_s, u"TForm5"_s},
        {u"dxBarLargeButton5"_s, u"TForm6"_s},
        {u"dxBarLargeButton31"_s, u"TForm31"_s},
        {u"dxBarLargeButton6"_s, u"TForm7"_s},
        {u"dxBarLargeButton7"_s, u"TForm8"_s},
        {u"dxBarLargeButton9"_s, u"TForm10"_s},
        {u"dxBarLargeButton8"_s, u"TForm9"_s},
        {u"dxBarLargeButton12"_s, u"TForm13"_s},
        {u"dxBarLargeButton19"_s, u"TForm23"_s},
        {u"dxBarLargeButton42"_s, u"TForm42"_s},
        {u"dxBarLargeButton43"_s, u"TForm43"_s},
        {u"dxBarLargeButton44"_s, u"TForm44"_s},
        {u"dxBarLargeButton11"_s, u"TForm11"_s},
        {u"dxBarLargeButton10"_s, u"TForm12"_s},
        {u"dxBarLargeButton16"_s, u"TForm18"_s},
        {u"dxBarLargeButton17"_s, u"TForm20"_s},
        {u"dxBarLargeButton18"_s, u"TForm22"_s},
        {u"dxBarLargeButton20"_s, u"TForm24"_s},
        {u"dxBarLargeButton13"_s, u"TForm14"_s},
    };
    shell.mainWindow().show();
    const auto buttons = shell.mainWindow().findChildren<korvel::app::RibbonButton *>();
    // Does not stop the test: the loop still runs and names the entries that are wrong.
    EXPECT_EQ(buttons.size(), entries.size()) << "a ribbon button missing from this table is not checked";
    for (const Entry &entry : entries) {
        auto *button = control<korvel::app::RibbonButton>(&shell.mainWindow(), entry.button);
        if (!button)
            continue;
        EXPECT_TRUE(button->isEnabled()) << entry.button.toStdString();
        EXPECT_EQ(showingAfterClicking(button), QStringList{entry.window}) << entry.button.toStdString();
    }
}

TEST_F(WindowIdsTest, EveryHomePageStepOpensTheWindowItNames)
{
    const QStringList windows{u"TForm18"_s, u"TForm16"_s, u"TForm17"_s, u"TForm4"_s, u"TForm33"_s, u"TForm9"_s};
    shell.mainWindow().show();
    // Steps are numbered from 1, so with six names in the list this asks for step 7, which must
    // not exist.
    EXPECT_EQ(
        shell.mainWindow().findChild<QPushButton *>(homePageNames::stepButton(static_cast<int>(windows.size()) + 1)),
        nullptr)
        << "a step missing from this list is not checked";
    for (int step = 1; step <= windows.size(); ++step) {
        auto *button = control<QPushButton>(&shell.mainWindow(), homePageNames::stepButton(step));
        if (!button)
            continue;
        // Step numbers start at 1 and list positions at 0: step 1 is compared with TForm18, step 6
        // with TForm9.
        EXPECT_EQ(showingAfterClicking(button), QStringList{windows[step - 1]}) << "step " << step;
    }
}

TEST_F(WindowIdsTest, EveryIdHasOneWindowUnderItsOwnName)
{
    QStringList names;
    for (WindowId id : korvel::app::allWindowIds()) {
        const QWidget &window = shell.windows().window(id);
        EXPECT_EQ(window.objectName(), korvel::app::objectName(id)) << korvel::app::idName(id).toStdString();
        // Two ids sharing one window, or two windows sharing a name, would meet here.
        EXPECT_FALSE(names.contains(window.objectName())) << window.objectName().toStdString();
        names.append(window.objectName());
    }
    // Catches the opposite case, a window in the set that no id leads to.
    EXPECT_EQ(shell.windows().all().size(), names.size());
}

TEST_F(WindowIdsTest, AnIdWithoutItsWindowFailsNamingIt)
{
    QWidget owner;
    korvel::app::WindowSet empty(services, owner);
    try {
        // Nothing was adopted into this set, so opening must throw. The message has to give both
        // the id and its object name.
        empty.open(WindowId::SelectiveExamPapers);
        FAIL() << "opened a window the set does not hold";
    } catch (const std::logic_error &error) {
        EXPECT_EQ(
            QString::fromStdString(error.what()), u"Açılacak pencere yok: WindowId::SelectiveExamPapers (TForm13)"_s);
    }
}
