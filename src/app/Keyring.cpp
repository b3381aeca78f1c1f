#include "app/Keyring.h"

#include "store/EngineErrors.h"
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
    job.setAutoDelete(false);
    job.start();
    loop.exec();
}

// Every failure says what to do, the keyring's own words kept for the school's IT.
QString failure(const QKeychain::Job &job)
{
    const QString elsewhere = u" Ya da \"Parolanın yeri\" kutusunda \"~/.pgpass dosyasında\" ya da \"Hiçbir yerde: "
                              "her açılışta sorulsun\" seçeneğini seçin; parola gerektirmeyen bir sunucu için "
                              "parola kutusunu boş bırakın."_s;
    QString sentence;
    if (job.error() == QKeychain::AccessDenied || job.error() == QKeychain::AccessDeniedByUser)
        sentence = u"Anahtarlık parolaya erişime izin vermedi (kilitli ya da izin verilmedi); parola okunamadı ya "
                   "da kaydedilmedi. Anahtarlığın kilidini açıp yeniden deneyin."_s;
    else
        sentence = u"Bu bilgisayarda parolaları saklayacak bir anahtarlık (masaüstünün parola kasası: GNOME "
                   "Anahtarlığı ya da KWallet) çalışmıyor ya da yanıt vermiyor; parola okunamadı ya da "
                   "kaydedilmedi. Anahtarlığı kurup açın ve yeniden deneyin; KORVEL'i yeniden başlatmak gerekmez."_s;
    return store::withDetails(sentence + elsewhere, u"Anahtarlığın iletisi: "_s + job.errorString());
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
