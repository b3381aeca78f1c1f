#include "report/PreviewService.h"

namespace korvel::report {

void RecordingPreview::show(const PreparedReport &prepared, const QString &title)
{
    ++m_shown;
    m_last = prepared;
    m_lastTitle = title;
}

} // namespace korvel::report
