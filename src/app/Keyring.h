#pragma once

#include "store/ServerAddress.h"

#include <QString>

namespace korvel::app {

// The server password in the desktop's keyring, one entry per user and
// server database; never in a file of KORVEL's.
class Keyring
{
public:
    virtual ~Keyring() = default;
    // Empty when none is stored; raises a StoreError saying in Turkish why
    // and what to do when the keyring cannot be reached.
    virtual QString password(const store::ServerAddress &server) = 0;
    virtual void storePassword(const store::ServerAddress &server, const QString &password) = 0;
};

// The desktop's Secret Service (GNOME Keyring, KWallet, KeePassXC) on the
// session bus, asked afresh at every call: a keyring started after KORVEL is
// found without a restart. Entries carry the attributes QtKeychain gave them,
// so passwords kept by earlier versions are found.
class DesktopKeyring : public Keyring
{
public:
    QString password(const store::ServerAddress &server) override;
    void storePassword(const store::ServerAddress &server, const QString &password) override;
};

} // namespace korvel::app
