#pragma once

#include <QImage>
#include <QList>
#include <QStringList>

namespace korvel::registry {

// The sample rows of a plain student sheet: class, number, name, surname and
// gender in columns A to E, no header row.
QList<QStringList> plainImportSampleRows();

// A picture of a sheet holding the sample rows under its column letters and
// beside its row numbers, as a spreadsheet program shows it.
QImage plainImportSamplePicture();

} // namespace korvel::registry
