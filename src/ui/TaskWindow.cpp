#include "ui/TaskWindow.h"

#include "ui/Dialogs.h"

#include <QShowEvent>

namespace korvel::ui {

TaskWindow::TaskWindow(Services &services, const QString &caption, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_services(services)
{
    setWindowTitle(caption);
}

void TaskWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show is the window manager restoring a minimised window.
    if (!event->spontaneous())
        guarded([this] { refreshOnShow(); });
}

void TaskWindow::guarded(const std::function<void()> &handler)
{
    runGuarded(m_services.dialogs, this, handler);
}

void TaskWindow::message(const QString &text, const QString &title)
{
    m_services.dialogs.message(this, text, title);
}

bool TaskWindow::ask(const QString &title, const QString &text)
{
    return m_services.dialogs.question(this, title, text);
}

} // namespace korvel::ui
