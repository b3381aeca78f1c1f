#pragma once

#include "report/Prepared.h"

#include <QString>

namespace korvel::report {

// Shows prepared sheets to the user. The real one opens a modeless preview
// window; tests use RecordingPreview. `fileName` is what saving as PDF
// suggests ("Kapı Listesi - Kütüphane"); empty text suggests the title.
class PreviewService
{
public:
    virtual ~PreviewService() = default;
    virtual void show(const PreparedReport &prepared, const QString &title, const QString &fileName = {}) = 0;
};

// For tests: keeps what was shown, shows nothing.
class RecordingPreview final : public PreviewService
{
public:
    void show(const PreparedReport &prepared, const QString &title, const QString &fileName = {}) override;

    int shownCount() const { return m_shown; }
    const PreparedReport &last() const { return m_last; }
    const QString &lastTitle() const { return m_lastTitle; }
    const QString &lastFileName() const { return m_lastFileName; }

private:
    int m_shown = 0;
    PreparedReport m_last;
    QString m_lastTitle;
    QString m_lastFileName;
};

} // namespace korvel::report
