#pragma once

#include "ui/Dialogs.h"
#include "ui/Guard.h"
#include "ui/Services.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

namespace korvel::ui {

// Base of every task window: created once at start-up, hidden on close, and
// refreshed by refreshOnShow each time it goes from hidden to shown.
// Its title bar reads "KORVEL - " and the caption, so that the task bar tells
// the windows apart. Escape closes it; Enter presses the focused button, else
// the window's main button; the first input has the focus when it opens.
class TaskWindow : public QWidget
{
    Q_OBJECT

public:
    TaskWindow(Services &services, const QString &caption, QWidget *parent = nullptr);

protected:
    // The window's on-show step.
    virtual void refreshOnShow() { }

    // What the title bar calls a window whose caption other windows share.
    void nameOnTaskBar(const QString &name);
    // The button Enter presses (none: Enter presses only a focused button), and
    // the input that has the focus when the window opens (none: the first one
    // in tab order).
    void setKeyboardTargets(QAbstractButton *mainButton, QWidget *firstInput);

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    // Runs a handler inside the error guard.
    void guarded(const std::function<void()> &handler);

    // Connects a button's click to a handler of the derived window, guarded.
    template <class Window> void onClick(QAbstractButton *button, void (Window::*handler)())
    {
        connect(button, &QAbstractButton::clicked, this,
            [this, handler] { guarded([this, handler] { (static_cast<Window *>(this)->*handler)(); }); });
    }

    // A title, where given, comes first, as in Dialogs.
    void message(const QString &text);
    void message(const Title &title, const QString &text);
    bool ask(const Title &title, const QString &text);

    Services &services() { return m_services; }
    store::Store &store() { return m_services.store; }
    Dialogs &dialogs() { return m_services.dialogs; }

private:
    void focusFirstInput();

    Services &m_services;
    QPointer<QAbstractButton> m_mainButton;
    QPointer<QWidget> m_firstInput;
};

} // namespace korvel::ui
