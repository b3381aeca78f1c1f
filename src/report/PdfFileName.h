#pragma once

#include <QString>

namespace korvel::report {

// A file name for a saved print that says what it is ("Kapı Listesi -
// Kütüphane.pdf"), from a name built of data: characters that would name
// another folder or that file choosers refuse become "-", so the file stays
// in the folder it is saved to. Empty names give "rapor.pdf".
QString pdfFileName(const QString &name);

} // namespace korvel::report
