#pragma once

#include "ui/Guard.h"
#include "ui/Services.h"

#include <QAbstractButton>
#include <QWidget>

namespace korvel::ui {

// Base of every task window: created once at start-up, hidden on close, and
// refreshed by refreshOnShow each time it goes from hidden to shown.
class TaskWindow : public QWidget
{
    Q_OBJECT

public:
    TaskWindow(Services &services, const QString &caption, QWidget *parent = nullptr);

protected:
    // The window's on-show step.
    virtual void refreshOnShow() {}

    void showEvent(QShowEvent *event) override;

    // Runs a handler inside the error guard.
    void guarded(const std::function<void()> &handler);

    // Connects a button's click to a handler of the derived window, guarded.
    template <class Window>
    void onClick(QAbstractButton *button, void (Window::*handler)())
    {
        connect(button, &QAbstractButton::clicked, this, [this, handler] {
            guarded([this, handler] { (static_cast<Window *>(this)->*handler)(); });
        });
    }

    void message(const QString &text, const QString &title = {});
    bool ask(const QString &title, const QString &text);

    Services &services() { return m_services; }
    store::Store &store() { return m_services.store; }
    Dialogs &dialogs() { return m_services.dialogs; }

private:
    Services &m_services;
};

} // namespace korvel::ui
