#include "report/windows/WindowPreview.h"

#include "report/windows/PreviewWindow.h"

namespace korvel::report {

WindowPreview::WindowPreview(ui::Dialogs &dialogs)
    : m_dialogs(dialogs)
{
}

void WindowPreview::show(const PreparedReport &prepared, const QString &title)
{
    auto *window = new PreviewWindow(prepared, title, m_dialogs);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace korvel::report
