#include "report/windows/WindowPreview.h"

#include "report/windows/PreviewWindow.h"

#include <QApplication>

namespace korvel::report {

WindowPreview::WindowPreview(ui::Dialogs &dialogs)
    : m_dialogs(dialogs)
{
}

namespace {

// The main window, above which a preview stays (a task window belongs to it).
QWidget *mainWindowOf(QWidget *window)
{
    while (window && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

} // namespace

void WindowPreview::show(
    const PreparedReport &prepared, const QString &title, const QString &fileName, Delivered delivered)
{
    auto *window = new PreviewWindow(prepared, title, fileName.isEmpty() ? title : fileName, m_dialogs,
        mainWindowOf(QApplication::activeWindow()), std::move(delivered));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace korvel::report
