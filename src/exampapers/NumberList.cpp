/*
 * Reads a list of numbers, as texts, from the first column of a spreadsheet.
 */
#include "exampapers/NumberList.h"

#include "sheets/Workbook.h"

namespace korvel::exampapers {

QStringList numbersFromSheet(const QString &filePath)
{
    const sheets::Workbook book = sheets::Workbook::open(filePath);
    QStringList numbers;
    // Rows count from 1, and an empty cell doesn't end the reading, so numbers below a gap are
    // still found.
    for (int row = 1; row <= numberListRows; ++row) {
        const QString text = book.cellText(row, 1).trimmed();
        if (!text.isEmpty())
            numbers.append(text);
    }
    return numbers;
}

} // namespace korvel::exampapers
