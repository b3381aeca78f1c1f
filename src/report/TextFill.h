#pragma once

#include "store/Rows.h"

#include <QHash>
#include <QString>

namespace korvel::report {

// Where [name] takes its value: a variable first, then a field of the current
// row. Values are inserted as they are and never read again for names.
struct FillSource
{
    const QHash<QString, QString> *variables = nullptr;
    const store::Rows *rows = nullptr;
    int row = -1;
    // The sheet being filled and the number of sheets of the preparation,
    // printed where a text says [Page#] and [TotalPages#].
    int page = 0;
    int pageCount = 0;
};

inline const QString pageNumberName = QStringLiteral("Page#");
inline const QString pageCountName = QStringLiteral("TotalPages#");

// An unknown [name] stays as written, so a template fault shows on the sheet.
QString fillText(const QString &text, const FillSource &source);

} // namespace korvel::report
