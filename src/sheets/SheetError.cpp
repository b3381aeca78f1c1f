#include "sheets/SheetError.h"

#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace korvel::sheets {

SheetError::SheetError(const QString &reason)
    : std::runtime_error(reason.toStdString())
    , m_reason(reason)
{
}

SheetError xmlError(const QXmlStreamReader &reader)
{
    return SheetError(u"içindeki XML bozuk (satır %1)."_s.arg(reader.lineNumber()));
}

} // namespace korvel::sheets
