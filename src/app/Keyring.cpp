/*
 * Reads and writes a server's password in the desktop keyring, running one QtKeychain job to its
 * end within each call. Both methods key the job with server.describe(), so a password is found
 * again only under the same description. They block in finish() and then turn job errors into a
 * StoreError with a Turkish message, except that a missing entry reads as an empty password.
 */
#include "app/Keyring.h"

#include "store/StoreError.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

using namespace Qt::StringLiterals;

namespace korvel::app {

namespace {

const QString service = u"KORVEL"_s;

// Waits for a keyring job; the keyring may ask the user to unlock it.
void finish(QKeychain::Job &job)
{
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    // The callers hold the job on their stack and read its error and text after it has finished,
    // so it must not delete itself.
    job.setAutoDelete(false);
    job.start();
    loop.exec();
}

QString failure(const QKeychain::Job &job)
{
    if (job.error() == QKeychain::NoBackendAvailable)
        return u"Bu bilgisayarda parolayı saklayacak bir anahtarlık (masaüstünün parola kasası) yok; parola "
               "kaydedilmedi. Masaüstünün anahtarlığını (GNOME Keyring ya da KWallet) kurup açın ve yeniden "
               "deneyin."_s;
    if (job.error() == QKeychain::AccessDenied || job.error() == QKeychain::AccessDeniedByUser)
        return u"Anahtarlığa erişilemedi (kilitli ya da izin verilmedi); parola okunamadı ya da kaydedilmedi."_s;
    return u"Anahtarlık hatası: %1"_s.arg(job.errorString());
}

} // namespace

QString DesktopKeyring::password(const store::ServerAddress &server)
{
    QKeychain::ReadPasswordJob job(service);
    job.setKey(server.describe());
    finish(job);
    if (job.error() == QKeychain::EntryNotFound)
        return {};
    if (job.error() != QKeychain::NoError)
        throw store::StoreError(failure(job));
    return job.textData();
}

void DesktopKeyring::storePassword(const store::ServerAddress &server, const QString &password)
{
    QKeychain::WritePasswordJob job(service);
    job.setKey(server.describe());
    job.setTextData(password);
    finish(job);
    if (job.error() != QKeychain::NoError)
        throw store::StoreError(failure(job));
}

} // namespace korvel::app
