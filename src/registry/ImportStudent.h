#pragma once

#include <QString>

namespace korvel::registry {

// One student row of an import, checked and ready to be stored.
struct ImportStudent
{
    // The class as read; it is stored with the spaces at its ends trimmed.
    QString className;
    // The school-number cell as read, and its value.
    QString numberText;
    qint64 number = 0;
    QString name;
    QString surname;
    QString gender;
    // The sheet row it was read from, counted from 1.
    int row = 0;
};

} // namespace korvel::registry
