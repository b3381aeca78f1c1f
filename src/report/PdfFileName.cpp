/*
 * Turns any text into a usable PDF file name: characters are replaced first, then ends trimmed,
 * and the fallback comes last so that a name like "..." still gives "rapor.pdf".
 */
#include "report/PdfFileName.h"

using namespace Qt::StringLiterals;

namespace korvel::report {

QString pdfFileName(const QString &name)
{
    QString safe;
    for (const QChar c : name)
        safe += (c.category() == QChar::Other_Control || u"/\\:*?\"<>|"_s.contains(c)) ? u'-' : c;
    safe = safe.trimmed();
    while (safe.startsWith(u'.'))
        safe.remove(0, 1);
    if (safe.isEmpty())
        safe = u"rapor"_s;
    return safe.endsWith(u".pdf"_s, Qt::CaseInsensitive) ? safe : safe + u".pdf"_s;
}

} // namespace korvel::report
