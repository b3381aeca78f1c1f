#pragma once

#include "report/PreviewService.h"

namespace korvel::ui {
class Dialogs;
}

namespace korvel::report {

// Opens each preview in a window of its own, without blocking the caller.
class WindowPreview final : public PreviewService
{
public:
    explicit WindowPreview(ui::Dialogs &dialogs);

    void show(const PreparedReport &prepared, const QString &title, const QString &fileName = {},
        Delivered delivered = {}) override;

private:
    ui::Dialogs &m_dialogs;
};

} // namespace korvel::report
