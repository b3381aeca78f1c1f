#pragma once

#include <QString>
#include <stdexcept>

namespace korvel::attendance {

// Why a scan cannot be read, in Turkish, for the user.
class ScanError : public std::runtime_error
{
public:
    explicit ScanError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

} // namespace korvel::attendance
