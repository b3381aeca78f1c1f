#pragma once

#include "report/Prepared.h"

#include <QString>
#include <functional>

namespace korvel::report {

// Shows prepared sheets to the user. The real one opens a modeless preview
// window; tests use RecordingPreview. `fileName` is what saving as PDF
// suggests ("Kapı Listesi - Kütüphane"); empty text suggests the title.
// `delivered` is called each time the sheets are printed (with the printer's
// name) or saved (with the PDF's path).
class PreviewService
{
public:
    using Delivered = std::function<void(const QString &target)>;

    virtual ~PreviewService() = default;
    virtual void show(
        const PreparedReport &prepared, const QString &title, const QString &fileName = {}, Delivered delivered = {})
        = 0;
};

// For tests: keeps what was shown, shows nothing.
class RecordingPreview final : public PreviewService
{
public:
    void show(const PreparedReport &prepared, const QString &title, const QString &fileName = {},
        Delivered delivered = {}) override;

    // Acts as the user printing or saving the last preview shown.
    void deliverLast(const QString &target) const;

    int shownCount() const { return m_shown; }
    const PreparedReport &last() const { return m_last; }
    const QString &lastTitle() const { return m_lastTitle; }
    const QString &lastFileName() const { return m_lastFileName; }

private:
    int m_shown = 0;
    PreparedReport m_last;
    QString m_lastTitle;
    QString m_lastFileName;
    Delivered m_lastDelivered;
};

} // namespace korvel::report
