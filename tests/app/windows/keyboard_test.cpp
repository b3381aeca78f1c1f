/*
 * Works the task windows by key presses alone and checks that each can be told apart by its title.
 * The keys are sent straight to a widget of the shell's windows, so the tests do not depend on
 * which window the desktop has made active.
 */
#include "WindowFixture.h"
#include "app/SchoolInfoWindow.h"
#include "app/Shell.h"
#include "store/SchoolName.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;
namespace schoolInfoNames = korvel::app::schoolInfoNames;
using korvel::app::WindowId;

namespace {

class KeyboardTest : public korvel::testing::WindowFixture
{
protected:
    // `sendEvent` delivers at once and does not take the event over, so it may live on the stack
    // and its effect can be checked on the next line.
    static void press(QWidget *target, Qt::Key key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    korvel::app::Shell shell{services};
};

TEST_F(KeyboardTest, EscapeClosesEveryTaskWindow)
{
    shell.mainWindow().show();
    for (WindowId id : korvel::app::allWindowIds()) {
        shell.windows().open(id);
        QWidget *window = &shell.windows().window(id);
        ASSERT_TRUE(window->isVisible()) << window->objectName().toStdString();
        // A window in which no child has taken the focus gives null here; the key then goes to the
        // window itself.
        QWidget *focused = window->focusWidget() ? window->focusWidget() : window;
        press(focused, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    }
}

TEST_F(KeyboardTest, EveryTaskWindowNamesItselfOnTheTaskBar)
{
    QStringList titles;
    for (QWidget *window : shell.windows().all()) {
        EXPECT_TRUE(window->windowTitle().startsWith(u"KORVEL - "_s)) << window->objectName().toStdString();
        // Two windows with one title could not be told apart on the task bar.
        EXPECT_FALSE(titles.contains(window->windowTitle())) << window->windowTitle().toStdString();
        titles.append(window->windowTitle());
    }
    EXPECT_TRUE(titles.contains(u"KORVEL - Öğrenci Dağıtımı (Sihirbaz)"_s));
}

TEST_F(KeyboardTest, TheFirstInputHasTheFocusAndEnterPressesTheMainButton)
{
    shell.mainWindow().show();
    shell.windows().open(WindowId::SchoolInfo);
    QWidget *school = &shell.windows().window(WindowId::SchoolInfo);
    auto *name = school->findChild<QLineEdit *>(schoolInfoNames::schoolName);
    ASSERT_EQ(school->focusWidget(), name) << "what is typed at once is not lost";
    name->setText(u"Gazi Anadolu Lisesi"_s);
    // Enter goes to the text box, not to a button, and still has to save the name.
    press(name, Qt::Key_Return);
    EXPECT_EQ(korvel::store::schoolName(db.store()), u"Gazi Anadolu Lisesi"_s);
}

} // namespace
