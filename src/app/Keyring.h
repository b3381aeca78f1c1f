#pragma once

#include "store/ServerAddress.h"

#include <QString>

namespace korvel::app {

// The server password in the desktop's keyring (QtKeychain), one entry per
// user and server database; never in a file.
class Keyring
{
public:
    virtual ~Keyring() = default;
    // Empty when none is stored; raises a StoreError saying why when the
    // keyring cannot be reached.
    virtual QString password(const store::ServerAddress &server) = 0;
    virtual void storePassword(const store::ServerAddress &server, const QString &password) = 0;
};

class DesktopKeyring : public Keyring
{
public:
    QString password(const store::ServerAddress &server) override;
    void storePassword(const store::ServerAddress &server, const QString &password) override;
};

} // namespace korvel::app
