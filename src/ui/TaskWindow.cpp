/*
 * Gives task windows their shared behaviour on being shown and on key presses. A show refreshes
 * the contents, then names the controls for screen readers, then places the focus, so the last two
 * steps see the refreshed controls. Dialogs go through the services with this window as their
 * parent.
 */
#include "ui/TaskWindow.h"

#include "ui/Dialogs.h"
#include "ui/Widgets.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>

using namespace Qt::StringLiterals;

namespace korvel::ui {

// Qt::Window keeps this a top-level window even when it has a parent.
TaskWindow::TaskWindow(Services &services, const QString &caption, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_services(services)
{
    nameOnTaskBar(caption);
}

void TaskWindow::nameOnTaskBar(const QString &name)
{
    setWindowTitle(u"KORVEL - "_s + name);
}

void TaskWindow::setKeyboardTargets(QAbstractButton *mainButton, QWidget *firstInput)
{
    m_mainButton = mainButton;
    m_firstInput = firstInput;
}

void TaskWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show is the window manager restoring a minimised window.
    if (event->spontaneous())
        return;
    guarded([this] { refreshOnShow(); });
    ui::nameAfterLabels(this);
    focusFirstInput();
}

// The search runs only when no input was set or the one set has been destroyed, which clears the
// QPointer. A set input that is disabled or hidden is not replaced by another: the focus then
// stays where it was.
void TaskWindow::focusFirstInput()
{
    QWidget *input = m_firstInput;
    if (!input) {
        // The first control in tab order that takes typing or a choice; a tab
        // bar (a tab widget's focus goes to it) only turns pages.
        for (QWidget *next = nextInFocusChain(); next && next != this; next = next->nextInFocusChain()) {
            // The focus chain is a ring, so coming back to this window ends the search. A control
            // with a focus proxy is passed over because it hands the focus on to another widget.
            if (next->window() == this && next->isVisibleTo(this) && next->isEnabled()
                && (next->focusPolicy() & Qt::TabFocus) && !qobject_cast<QAbstractButton *>(next)
                && !qobject_cast<QTabBar *>(next) && !next->focusProxy()) {
                input = next;
                break;
            }
        }
    }
    if (input && input->isEnabled() && input->isVisibleTo(this))
        input->setFocus(Qt::ActiveWindowFocusReason);
}

void TaskWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // Key_Enter is the keypad's key. A focused push button wins over the main button; from any
    // other control, a radio button included, the main button is clicked.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto *focused = qobject_cast<QPushButton *>(focusWidget());
        QAbstractButton *target = focused ? focused : m_mainButton.data();
        if (target && target->isEnabled() && target->isVisibleTo(this)) {
            target->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void TaskWindow::guarded(const std::function<void()> &handler)
{
    runGuarded(m_services.dialogs, this, handler);
}

void TaskWindow::message(const QString &text)
{
    m_services.dialogs.message(this, text);
}

void TaskWindow::message(const Title &title, const QString &text)
{
    m_services.dialogs.message(this, title, text);
}

bool TaskWindow::ask(const Title &title, const QString &text)
{
    return m_services.dialogs.question(this, title, text);
}

} // namespace korvel::ui
