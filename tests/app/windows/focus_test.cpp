/*
 * Opens each task window in turn and checks what a keyboard user meets there: the focus is on an
 * input with no other input to be read before it, Tab follows the layout, and a key pressed
 * changes the focused control. The helper functions derive the reading order from widget geometry
 * and the Tab order from Qt's focus chain. A window whose chain holds no input is closed and
 * passed over. One test covers all windows, so each failure message starts with the window's name.
 */
#include "WindowFixture.h"
#include "app/Shell.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>

using namespace Qt::StringLiterals;
using korvel::app::WindowId;

namespace {

// Walks every window the set makes, so that a window added later is held to the same.
class FocusTest : public korvel::testing::WindowFixture
{
protected:
    korvel::app::Shell shell{services};
};

// Coordinates of the window put controls with different parents on one scale, which readBefore
// needs to compare them.
QRect inWindow(const QWidget *w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// Controls on a tab page that is not showing are not visible and so drop out. Tab focus is one bit
// of the policy, so StrongFocus counts and ClickFocus does not.
bool takesTab(const QWidget *w, const QWidget *window)
{
    return w->window() == window && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

// A tab bar only turns pages: the first input is on the page it shows.
bool isInput(const QWidget *w)
{
    return !qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const QTabBar *>(w);
}

// b is read before a: wholly above it and overlapping its columns, or on its
// row and wholly to its left.
bool readBefore(const QRect &b, const QRect &a)
{
    // Take a at x 0 to 99, y 50 to 69. With b at the same x and y 0 to 19, b is read first, since
    // 19 < 50 and the columns overlap. Moved to x 200 to 299, b is higher but in another column,
    // so it is not.
    const bool sameColumns = b.left() < a.right() && a.left() < b.right();
    const bool sameRow = b.top() < a.bottom() && a.top() < b.bottom();
    return (b.bottom() < a.top() && sameColumns) || (sameRow && b.right() < a.left());
}

QString where(const QWidget *w)
{
    return w->objectName() + u" ("_s + QString::fromLatin1(w->metaObject()->className()) + u")"_s;
}

// The window's Tab chain from its first control, once round.
QList<QWidget *> tabChain(QWidget *window)
{
    QList<QWidget *> chain;
    // Qt's focus chain also links widgets that Tab never stops at, so each one is put to takesTab.
    for (QWidget *next = window->nextInFocusChain(); next && next != window; next = next->nextInFocusChain()) {
        if (takesTab(next, window) && !chain.contains(next))
            chain.append(next);
    }
    return chain;
}

// What was typed reached the control: its text, its value or its current row changed.
QString state(QWidget *w)
{
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
        return spin->text();
    if (auto *box = qobject_cast<QComboBox *>(w))
        return box->currentText() + QString::number(box->currentIndex());
    if (auto *text = qobject_cast<QPlainTextEdit *>(w))
        return text->toPlainText();
    if (auto *view = qobject_cast<QAbstractItemView *>(w))
        return QString::number(view->currentIndex().row());
    return {};
}

// Leaves out controls that no key could change, such as a fixed combo box with a single entry or a
// list with one row. The kinds accepted here are the ones state() can read.
bool canTake(QWidget *w)
{
    if (auto *box = qobject_cast<QComboBox *>(w))
        return box->isEditable() || box->count() > 1;
    if (auto *view = qobject_cast<QAbstractItemView *>(w))
        return view->model() && view->model()->rowCount(view->rootIndex()) > 1;
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return !edit->isReadOnly();
    return qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QPlainTextEdit *>(w);
}

// Sent straight to the widget and handled before sendEvent returns, so state() can be compared
// right afterwards.
void press(QWidget *w, int key, const QString &text = {})
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &up);
}

// Each kind gets a key that should change its state(). A spin box showing 12 with a maximum of 12
// gets Down, since Up would leave it at 12.
void typeInto(QWidget *w)
{
    if (qobject_cast<QComboBox *>(w) && !qobject_cast<QComboBox *>(w)->isEditable())
        press(w, Qt::Key_Down);
    else if (qobject_cast<QAbstractItemView *>(w))
        press(w, Qt::Key_End);
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
        press(w, spin->text() == spin->property("maximum").toString() ? Qt::Key_Down : Qt::Key_Up);
    else
        press(w, Qt::Key_7, u"7"_s);
}

TEST_F(FocusTest, EveryTaskWindowFocusesItsFirstInputAndTabFollowsTheLayout)
{
    shell.mainWindow().show();
    for (WindowId id : korvel::app::allWindowIds()) {
        shell.windows().open(id);
        QWidget *window = &shell.windows().window(id);
        const std::string name = window->objectName().toStdString();
        const QList<QWidget *> chain = tabChain(window);
        QList<QWidget *> inputs;
        std::copy_if(chain.begin(), chain.end(), std::back_inserter(inputs), isInput);
        if (inputs.isEmpty()) {
            window->close();
            continue;
        }

        // Asks the window, not the application, so the answer does not depend on this window being
        // the active one.
        QWidget *focused = window->focusWidget();
        ASSERT_NE(focused, nullptr) << name << ": no input has the focus";
        EXPECT_TRUE(isInput(focused)) << name << ": " << where(focused).toStdString();
        for (QWidget *input : inputs) {
            EXPECT_FALSE(readBefore(inWindow(input), inWindow(focused)))
                << name << ": " << where(input).toStdString() << " comes before the focused "
                << where(focused).toStdString();
        }

        // Tab between controls of one box never goes back up or left.
        for (qsizetype i = 1; i < chain.size(); ++i) {
            // Only neighbours with the same parent are compared, because moving on to another box
            // may rightly lead upwards, for instance to the top of a second column.
            if (chain[i]->parentWidget() != chain[i - 1]->parentWidget())
                continue;
            EXPECT_FALSE(readBefore(inWindow(chain[i]), inWindow(chain[i - 1])))
                << name << ": Tab goes from " << where(chain[i - 1]).toStdString() << " back to "
                << where(chain[i]).toStdString();
        }

        if (canTake(focused)) {
            const QString before = state(focused);
            typeInto(focused);
            EXPECT_NE(state(focused), before) << name << ": typing did not reach " << where(focused).toStdString();
        }
        window->close();
    }
}

} // namespace
