#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QXmlStreamReader;

namespace korvel::sheets {

class ZipArchive;

enum class NumberKind { Plain, Date, DateTime };

// How the cell formats of a workbook show numbers: as dates or as numbers.
class XlsxStyles
{
public:
    explicit XlsxStyles(const QByteArray &stylesXml);
    NumberKind kind(int cellFormat) const { return m_kinds.value(cellFormat, NumberKind::Plain); }

private:
    QList<NumberKind> m_kinds;
};

// The member holding the first worksheet, in tab order.
QString firstWorksheetPath(const ZipArchive &zip);

// The workbook's table of shared strings, by index; empty when it has none.
QStringList readSharedStrings(const ZipArchive &zip);

// The text of a string element (<si> or <is>) the reader stands on: its runs
// joined, phonetic hints left out. Leaves the reader on the element's end.
QString readRichText(QXmlStreamReader &reader);

} // namespace korvel::sheets
