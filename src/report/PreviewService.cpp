/*
 * Holds only the latest preview and its callback, so deliverLast can be called repeatedly and does
 * nothing when no callback was given.
 */
#include "report/PreviewService.h"

namespace korvel::report {

void RecordingPreview::show(
    const PreparedReport &prepared, const QString &title, const QString &fileName, Delivered delivered)
{
    ++m_shown;
    m_last = prepared;
    m_lastTitle = title;
    m_lastFileName = fileName;
    m_lastDelivered = std::move(delivered);
}

void RecordingPreview::deliverLast(const QString &target) const
{
    if (m_lastDelivered)
        m_lastDelivered(target);
}

} // namespace korvel::report
