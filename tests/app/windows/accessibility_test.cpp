#include "WindowFixture.h"
#include "app/Shell.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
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

namespace {

// What a screen reader announces by name: lists, tables, bars, buttons, boxes.
bool needsName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::ProgressBar:
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
        return true;
    default:
        return false;
    }
}

bool hasWords(const QString &name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// Lists the controls under the interface that a screen reader would read without
// a name ("..." is no name); the rows and cells of a list are its data.
void collectUnnamed(QAccessibleInterface *node, const QString &path, QStringList &unnamed)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child || child->state().invisible)
            continue;
        const QAccessible::Role role = child->role();
        QObject *object = child->object();
        const QString here = path + u" / "_s + (object ? object->objectName() : QString()) + u" ("_s
            + (object ? QString::fromLatin1(object->metaObject()->className()) : QString()) + u")"_s;
        if (needsName(role) && !hasWords(child->text(QAccessible::Name)))
            unnamed.append(here);
        const bool holdsData = role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree
            || role == QAccessible::ComboBox || role == QAccessible::SpinBox || role == QAccessible::ScrollBar;
        if (!holdsData)
            collectUnnamed(child, here, unnamed);
    }
}

} // namespace

// The walk goes through every window the set makes, so that a window added
// later is held to the same.
TEST_F(AccessibilityTest, AScreenReaderFindsANameForEveryControlOfEveryWindow)
{
    korvel::app::Shell shell(services);
    shell.mainWindow().show();
    QStringList unnamed;
    QList<QWidget *> windows = shell.windows().all();
    windows.prepend(&shell.mainWindow());
    for (QWidget *window : windows) {
        window->show();
        QApplication::processEvents();
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(root, nullptr) << window->objectName().toStdString();
        collectUnnamed(root, window->objectName(), unnamed);
        if (window != &shell.mainWindow())
            window->close();
    }
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u"\n"_s).toStdString();
}
