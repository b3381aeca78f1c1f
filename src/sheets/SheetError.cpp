/*
 * Builds the Turkish reasons the readers throw, with limits and positions filled in. The functions
 * return the error and leave the throw to the caller.
 */
#include "sheets/SheetError.h"

#include "sheets/SheetLimits.h"

#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace korvel::sheets {

SheetError::SheetError(const QString &reason, Kind kind)
    : std::runtime_error(reason.toStdString())
    , m_reason(reason)
    , m_kind(kind)
{
}

SheetError tooManyRows()
{
    // One arg() fills both places marked %1.
    return SheetError(u"%1. satırdan sonra da yazı var; en çok %1 satır okunabilir."_s.arg(sheetRows));
}

SheetError tooManyColumns()
{
    return SheetError(u"%1. sütundan sonra da yazı var; en çok %1 sütun okunabilir."_s.arg(sheetColumns));
}

SheetError cellTextTooLong(qint64 row)
{
    if (row < 0)
        return SheetError(u"bir hücresinin yazısı okunamayacak kadar uzun."_s);
    // Rows count from 0 inside and from 1 in messages: row 4 is reported as 5.
    return SheetError(u"%1. satırdaki bir hücrenin yazısı okunamayacak kadar uzun."_s.arg(row + 1));
}

SheetError xmlError(const QXmlStreamReader &reader)
{
    return SheetError(u"içindeki XML bozuk (satır %1)."_s.arg(reader.lineNumber()));
}

} // namespace korvel::sheets
