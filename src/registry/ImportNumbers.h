#pragma once

#include "registry/ImportStudent.h"

#include <QList>
#include <QString>

namespace korvel::registry {

// E-Okul numbers are unique in a school: the first school number read twice
// ("0215" and 215 are one number) refuses the import, naming both rows of
// the file that `fileWords` names ("Dosyada", "Öğrenci listesi dosyasında").
void refuseRepeatedNumbers(const QList<ImportStudent> &students, const QString &fileWords);

} // namespace korvel::registry
