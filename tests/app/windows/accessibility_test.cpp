/*
 * Builds the shell without showing it and checks the children of its top-level windows for
 * something a screen reader can say. Parts of composite controls and hidden widgets are filtered
 * out first; what remains needs a label or an accessible name if it takes input, and a text or an
 * accessible name if it is a button.
 */
#include "WindowFixture.h"
#include "app/Shell.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

class AccessibilityTest : public korvel::testing::WindowFixture
{
};

// Parts of a composite control (the list of a drop-down, the edit of a spin box,
// the header of a list view) are named by the control that holds them.
bool isPartOfAnother(QWidget *w, QWidget *window)
{
    if (w->objectName().startsWith(u"qt_"_s))
        return true;
    // The walk stops at the window, so an edit deep inside an item view is still traced to its
    // owner.
    for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractSpinBox *>(p) || qobject_cast<QAbstractItemView *>(p)
            || p->inherits("QComboBoxPrivateContainer"))
            return true;
    }
    return qobject_cast<QHeaderView *>(w) != nullptr;
}

bool isInput(QWidget *w)
{
    return qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w)
        || qobject_cast<QAbstractItemView *>(w) || qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w);
}

// The link is stored in the label and not in the input, so the window's labels are searched for
// one that points here.
bool hasBuddy(QWidget *window, QWidget *input)
{
    const auto labels = window->findChildren<QLabel *>();
    return std::any_of(labels.begin(), labels.end(), [input](QLabel *l) { return l->buddy() == input; });
}

} // namespace

// Keyboard and screen-reader users find every control by the words on screen.
TEST_F(AccessibilityTest, EveryInputHasALabelAndEveryButtonACaption)
{
    korvel::app::Shell shell(services);
    QList<QWidget *> windows;
    // topLevelWidgets lists windows that were never shown, too.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName().startsWith(u"TForm"_s))
            windows.append(w);
    }
    // Guards against a pass in which no window was found.
    ASSERT_GT(windows.size(), 10);
    for (QWidget *window : windows) {
        for (QWidget *w : window->findChildren<QWidget *>()) {
            const std::string where = QString(window->objectName() + u" / "_s + w->objectName() + u" ("_s
                + QString::fromLatin1(w->metaObject()->className()) + u")"_s)
                                          .toStdString();
            // isVisibleTo tells whether the widget would show if its window did, which works
            // although the window stays hidden.
            if (isPartOfAnother(w, window) || !w->isVisibleTo(window))
                continue;
            if (isInput(w)) {
                EXPECT_TRUE(hasBuddy(window, w) || !w->accessibleName().isEmpty()) << where;
            }
            if (auto *b = qobject_cast<QAbstractButton *>(w)) {
                EXPECT_TRUE(!b->text().isEmpty() || !b->accessibleName().isEmpty()) << where;
            }
        }
    }
}
