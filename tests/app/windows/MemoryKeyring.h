#pragma once

#include "app/Keyring.h"
#include "store/StoreError.h"

#include <QHash>

namespace korvel::testing {

// A keyring in memory, or none at all, as on a desktop without one.
class MemoryKeyring : public app::Keyring
{
public:
    QString password(const store::ServerAddress &server) override
    {
        requireAvailable();
        return passwords.value(server.describe());
    }
    void storePassword(const store::ServerAddress &server, const QString &password) override
    {
        requireAvailable();
        passwords.insert(server.describe(), password);
    }
    void requireAvailable() const
    {
        if (!available)
            throw store::StoreError(QStringLiteral("anahtarlık yok"));
    }

    QHash<QString, QString> passwords;
    bool available = true;
};

} // namespace korvel::testing
