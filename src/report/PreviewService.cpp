#include "report/PreviewService.h"

namespace korvel::report {

void RecordingPreview::show(const PreparedReport &prepared, const QString &title, const QString &fileName)
{
    ++m_shown;
    m_last = prepared;
    m_lastTitle = title;
    m_lastFileName = fileName;
}

} // namespace korvel::report
