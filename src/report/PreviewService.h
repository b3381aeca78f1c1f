#pragma once

#include "report/Prepared.h"

#include <QString>

namespace korvel::report {

// Shows prepared sheets to the user. The real one opens a modeless preview
// window; tests use RecordingPreview.
class PreviewService
{
public:
    virtual ~PreviewService() = default;
    virtual void show(const PreparedReport &prepared, const QString &title) = 0;
};

// For tests: keeps what was shown, shows nothing.
class RecordingPreview final : public PreviewService
{
public:
    void show(const PreparedReport &prepared, const QString &title) override;

    int shownCount() const { return m_shown; }
    const PreparedReport &last() const { return m_last; }
    const QString &lastTitle() const { return m_lastTitle; }

private:
    int m_shown = 0;
    PreparedReport m_last;
    QString m_lastTitle;
};

} // namespace korvel::report
