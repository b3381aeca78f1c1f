#pragma once

#include <QString>

namespace korvel::sheets {

// Stands for a <br> inside a cell until the cell's text is laid out.
inline constexpr QChar lineBreakMark = QChar(0x0001);

// Character references (&amp; &#231; &#xE7; and the named letters of
// Turkish) replaced by their characters.
QString decodeEntities(QStringView text);

// A cell's text as a browser shows it: runs of white space as one space,
// none at the ends of a line, and a line break for every <br>.
QString shownCellText(const QString &raw);

} // namespace korvel::sheets
