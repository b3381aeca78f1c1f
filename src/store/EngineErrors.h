#pragma once

#include <QString>

class QSqlError;

namespace korvel::store {

// What the user reads for an engine error: a Turkish sentence saying what
// happened and what to do, for the errors a school meets (read-only file or
// folder, disk full, damaged file, locked), then the engine's own text.
// `code` is SQLite's (extended) result code.
QString engineErrorText(int code, const QString &engineText);

// A database file replaced under this program by another copy of it.
QString replacedDatabaseText();
QString engineErrorText(const QSqlError &error);

// A sentence for the user, then the engine's own text for the school's IT
// under "Ayrıntılar", which the error box folds away.
QString withDetails(const QString &sentence, const QString &engineText);
inline const QString detailsHeading = QStringLiteral("\n\nAyrıntılar:\n");
// Two such texts as one: the sentences first, then both details.
QString joinErrors(const QString &first, const QString &second);

} // namespace korvel::store
