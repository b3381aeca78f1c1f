#pragma once

#include <QString>

namespace korvel::registry {

// One student row of an import, checked and ready to be stored.
struct ImportStudent
{
    // The class as read; it is stored with the spaces at its ends trimmed.
    QString sinif;
    // The school-number cell as read, and its value.
    QString numberText;
    qint64 ogrNo = 0;
    QString adi;
    QString soyadi;
    QString cinsiyeti;
};

} // namespace korvel::registry
