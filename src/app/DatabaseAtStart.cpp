/*
 * Decides at start which database the program works on, and asks the user wherever the answer is
 * not plain. openChosenDatabase() tries the chosen server first and falls back to the file on this
 * computer. A file is opened under its lock; if it cannot be written, a working copy in the user's
 * folder is offered, and if it is damaged, its last backup. The result carries the store, its data
 * folder and the lock, which is null for a server and for a file opened read-only by choice.
 */
#include "app/DatabaseAtStart.h"

#include "app/FirstStartWindow.h"
#include "app/Keyring.h"
#include "report/TemplateFolder.h"
#include "store/Backups.h"
#include "store/DatabaseChoice.h"
#include "store/EngineErrors.h"
#include "store/Store.h"
#include "store/StoreError.h"
#include "store/StoreLocation.h"
#include "store/WorkingCopy.h"
#include "ui/Dialogs.h"

#include <QFileInfo>
#include <optional>

using namespace Qt::StringLiterals;

namespace korvel::app {

namespace {

const QString title = u"KORVEL"_s;

// Meant only for a store that is not writable: everything but a read-only file is put down to the
// folder.
QString whyNotWritable(const store::Store &store)
{
    return store.writability() == store::Writability::FileReadOnly ? u"dosya salt okunur ya da başka bir kullanıcının"_s
                                                                   : u"bulunduğu klasör salt okunur"_s;
}

// The offer depends on whether a copy is already there: work on in it, or make one. The first text
// promises that an existing copy is left as it is. offerWorkingCopy() calls
// store::makeWorkingCopy() in both cases, so the promise rests on that function.
QString workingCopyQuestion(const store::Store &store, const QString &copyPath)
{
    const QString situation
        = u"\"%1\" veritabanına yazılamıyor (%2). KORVEL onu boş bir veritabanıyla "
          "değiştirmez; veriler yerinde duruyor.\n\n"_s.arg(store.filePath(), whyNotWritable(store));
    const QString offer = QFileInfo::exists(copyPath)
        ? u"Kullanıcı klasöründe daha önce yapılmış bir kopyası var:\n\"%1\"\nO kopya üzerinde çalışılsın mı? "
          "(Kopyaya dokunulmaz, içindeki çalışmalar korunur.)"_s.arg(copyPath)
        : u"Bütün veriler kullanıcı klasörüne kopyalanıp o kopya üzerinde çalışılsın mı?\n\"%1\""_s.arg(copyPath);
    return situation + offer
        + u"\n\nEvet: kopya üzerinde çalışılır.\nHayır: veritabanı salt okunur açılır; listeler görülür ve "
          "yazdırılır, hiçbir değişiklik kaydedilmez."_s;
}

QString lockQuestion(const store::LockHolder &holder, const QString &path)
{
    // All values go in through one arg() call, which replaces the markers in a single pass. A path
    // or user name that itself contains "%2" is therefore not filled in again.
    return u"\"%1\" veritabanı başka bir KORVEL'de açık:\n\nBilgisayar: %2\nKullanıcı: %3\nAçılış: %4\n\n"
           "İki KORVEL aynı veritabanına yazarsa biri ötekinin değişikliklerini silebilir. Salt okunur açılırsa "
           "listeler görülür ve yazdırılır, hiçbir değişiklik kaydedilmez."_s.arg(
               path, holder.computer, holder.user, holder.startedAt.toString(u"dd.MM.yyyy HH:mm"_s));
}

QString untrustedLockQuestion(const QString &what, const QString &path)
{
    return u"\"%1\" veritabanının kilit dosyasının yerinde %2 var:\n\"%3\"\n\nKORVEL oraya yazmaz ve onu yok "
           "saymaz: veritabanının başka bir KORVEL'de açık olup olmadığı anlaşılamıyor. Salt okunur açılırsa "
           "listeler görülür ve yazdırılır, hiçbir değişiklik kaydedilmez. Kilit dosyasını bilgisayarın "
           "yöneticisine düzelttirin."_s.arg(path, what, store::DatabaseLock::lockPath(path));
}

// The database at `path`, read-only while another copy has it unless the user
// opens it anyway; read-only or not at all while its lock cannot be trusted.
OpenedDatabase openLocked(ui::Dialogs &dialogs, const QString &path, const QString &folder)
{
    store::DatabaseLock::Attempt attempt = store::DatabaseLock::take(path);
    if (attempt.heldBy) {
        const QStringList buttons{u"Yine de aç"_s, u"Salt okunur aç"_s};
        // Only the first button takes the lock over; any other answer opens the file read-only and
        // holds no lock. The result of the takeover replaces the first attempt and so goes through
        // the check for an untrusted lock below.
        if (dialogs.choose(nullptr, ui::Title(title), lockQuestion(*attempt.heldBy, path), buttons) == 0)
            attempt = store::DatabaseLock::takeOver(path);
        else
            return {store::Store::open(path, store::Store::OpenMode::ReadOnly), folder, nullptr};
    }
    if (!attempt.untrusted.isEmpty()) {
        const QStringList buttons{u"Çıkış"_s, u"Salt okunur aç"_s};
        // Leaving is told to the caller by a null store, which is different from a store that
        // failed to open.
        if (dialogs.choose(nullptr, ui::Title(title), untrustedLockQuestion(attempt.untrusted, path), buttons) == 0)
            return {nullptr, folder, nullptr};
        return {store::Store::open(path, store::Store::OpenMode::ReadOnly), folder, nullptr};
    }
    // A lock that cannot be written is that of a folder that cannot be written:
    // the store says so itself and offers a copy.
    return {store::Store::open(path), folder, std::move(attempt.lock)};
}

// Moves the work to a copy in the user's folder if the user agrees. After a No or a failed copy
// the database given in is returned still open, so the caller has something to show either way.
OpenedDatabase offerWorkingCopy(ui::Dialogs &dialogs, OpenedDatabase opened, const QString &userDataFolder)
{
    const QString copyPath = store::databasePath(userDataFolder);
    if (!dialogs.question(nullptr, ui::Title(title), workingCopyQuestion(*opened.store, copyPath)))
        return opened;
    try {
        store::makeWorkingCopy(*opened.store, userDataFolder);
    } catch (const store::StoreError &error) {
        dialogs.error(nullptr, u"Kopya yapılamadı; veritabanı salt okunur açık.\n\n"_s + error.text());
        return opened;
    }
    // The store is closed before its lock is released, so the original is never open here without
    // the lock that was held for it.
    opened.store.reset();
    opened.lock.reset();
    // The copy goes through the same lock questions as the original, since another KORVEL may have
    // it open. From here on the data folder is the user's.
    return openLocked(dialogs, copyPath, userDataFolder);
}

// Tells the user about the damage and restores the newest backup on a Yes. Without a backup, after
// a No or after a failed restore, the caller keeps the same store.
void offerLastBackup(ui::Dialogs &dialogs, store::Store &store)
{
    store::Backups backups(store);
    const auto latest = backups.latest();
    const QString situation = u"\"%1\" veritabanı bozuk:\n%2\n\n"_s.arg(store.filePath(), store.damage());
    if (!latest) {
        dialogs.message(nullptr, ui::Title(title),
            situation
                + u"Bu veritabanının yedeği yok. Veritabanı salt okunur açıldı; hiçbir değişiklik "
                  "kaydedilmez. Dosyanın bir kopyasını saklayıp teknik destek alın."_s);
        return;
    }
    const QString question = situation
        + u"Son yedek (%1, %2) geri yüklensin mi? Bozuk dosya da önce yedeklenir.\n\nHayır: veritabanı "
          "salt okunur açılır, hiçbir değişiklik kaydedilmez."_s.arg(
              latest->madeAt.toString(u"dd.MM.yyyy HH:mm"_s), latest->operation);
    if (!dialogs.question(nullptr, ui::Title(title), question))
        return;
    try {
        // Restores through the store the caller already holds, so there is no new store to hand
        // back.
        backups.restore(*latest);
        dialogs.message(nullptr, ui::Title(title), u"Son yedek geri yüklendi."_s);
    } catch (const store::StoreError &error) {
        dialogs.error(nullptr, u"Yedek geri yüklenemedi; veritabanı salt okunur açık.\n\n"_s + error.text());
    }
}

// The folder depends on how the program is installed, system-wide or in a folder of its own. Both
// the file's path and the folder returned with a server come from here, so they agree.
QString dataFolderAtStart(const QString &programFolder, const QString &userDataFolder)
{
    const auto install
        = report::isInstalled(programFolder) ? store::Install::SystemWide : store::Install::ProgramFolder;
    return store::dataFolder(programFolder, install, userDataFolder);
}

QString passwordRequest(const store::ServerAddress &server)
{
    return u"\"%1\" veritabanının parolasını yazın (bu açılış için; hiçbir yere kaydedilmez):"_s.arg(server.describe());
}

// The Turkish sentence without the engine's text: a password box cannot fold it away.
QString withoutDetails(const QString &text)
{
    // Without the heading indexOf() gives -1, and left() with a negative length returns the whole
    // text, so a message without details stays complete.
    return text.left(text.indexOf(store::detailsHeading));
}

} // namespace

// Opens the chosen server, asking for the password where needed. It returns a store only when that
// store is open; otherwise it has told the user why and returns null, and the caller goes on with
// the local database.
std::unique_ptr<store::Store> openChosenServer(
    ui::Dialogs &dialogs, Keyring &keyring, const store::DatabaseChoice &choice)
{
    store::ServerAddress server = choice.server;
    QString keyringProblem;
    if (choice.passwordPlace == store::PasswordPlace::Keyring) {
        try {
            server.password = keyring.password(server);
        } catch (const store::StoreError &error) {
            // Kept and not shown yet: the server may accept the connection without a password, and
            // then there is nothing to report.
            keyringProblem = error.text();
        }
    }
    // An empty optional means the user cancelled, which must stay different from an empty password
    // that was typed.
    std::optional<QString> typed;
    if (choice.passwordPlace == store::PasswordPlace::AskEachStart) {
        typed = dialogs.password(nullptr, ui::Title(title), passwordRequest(server));
        server.password = typed.value_or(QString());
    }
    std::unique_ptr<store::Store> opened;
    // Skipped only when the password is asked at each start and the user cancelled; opened then
    // stays null. A password from the keyring, or none at all, is tried as it is.
    if (typed || choice.passwordPlace != store::PasswordPlace::AskEachStart)
        opened = store::Store::openServer(server);
    // A password refused (or missing: the keyring could not give it) is asked
    // for this start; its place keeps what it had.
    for (int asked = 0; opened && !opened->isOpen() && opened->passwordRefused() && asked < 3; ++asked) {
        // The box says why it asks: the keyring's trouble first, if there was any, then the
        // server's refusal. The loop asks at most three times, and stops early when the store
        // opens or fails for a reason other than the password. With the question at each start the
        // user may thus see four boxes.
        const QString why = (keyringProblem.isEmpty() ? QString() : withoutDetails(keyringProblem) + u"\n\n"_s)
            + withoutDetails(opened->openError());
        typed = dialogs.password(nullptr, ui::Title(title), why + u"\n\n"_s + passwordRequest(server));
        if (!typed) {
            // Dropping the refused store makes the message below say that no password was typed,
            // instead of repeating the refusal.
            opened.reset();
            break;
        }
        server.password = *typed;
        opened = store::Store::openServer(server);
    }
    if (opened && opened->isOpen())
        return opened;
    const QString problem
        = opened ? opened->openError() : u"\"%1\" veritabanının parolası yazılmadı."_s.arg(server.describe());
    const QString fallback = u"KORVEL bu açılışta bu bilgisayardaki veritabanını kullanıyor. Okul sunucusuna "
                             "bağlanmak için sunucu açıldığında KORVEL'i yeniden başlatın."_s;
    // The keyring's trouble is left out when opened is null: if there was any, the password box
    // the user cancelled has already shown it.
    dialogs.error(
        nullptr, store::joinErrors(store::joinErrors(opened ? keyringProblem : QString(), fallback), problem));
    return nullptr;
}

// Opens the local file in a fixed order: lock, then write access, then damage. Each step may
// replace the store, and the later ones work on what the earlier ones left.
OpenedDatabase openDatabaseAtStart(ui::Dialogs &dialogs, const QString &programFolder, const QString &userDataFolder)
{
    const QString folder = dataFolderAtStart(programFolder, userDataFolder);
    OpenedDatabase opened = openLocked(dialogs, store::databasePath(folder), folder);
    // Null when the user chose to leave, not open when the engine failed; both go back unchanged,
    // as no copy or backup can be offered for them.
    if (!opened.store || !opened.store->isOpen())
        return opened;
    if (opened.store->writability() != store::Writability::Writable)
        opened = offerWorkingCopy(dialogs, std::move(opened), userDataFolder);
    // Looked at again because the working copy may have taken the store's place, and the questions
    // about its lock can leave it null.
    if (opened.store && opened.store->isOpen() && !opened.store->damage().isEmpty())
        offerLastBackup(dialogs, *opened.store);
    return opened;
}

OpenedDatabase openChosenDatabase(ui::Dialogs &dialogs, Keyring &keyring, const QString &settingsFile,
    const QString &programFolder, const QString &userDataFolder, const std::function<void(QDialog &)> &runWindow)
{
    const QString file = store::databasePath(dataFolderAtStart(programFolder, userDataFolder));
    // The first-start window appears only when there is neither a local file nor a saved choice.
    // An existing database is thus opened without asking where the data should live.
    if (!QFileInfo::exists(file) && !store::hasDatabaseChoice(settingsFile)) {
        FirstStartWindow window(dialogs, keyring, settingsFile);
        runWindow(window);
    }
    // Read after the window has run, so that a choice saved there already counts for this start.
    const store::DatabaseChoice choice = store::loadDatabaseChoice(settingsFile);
    if (choice.engine == store::Engine::PostgreSql) {
        // The server's database is shared: no lock of this computer's file.
        if (auto server = openChosenServer(dialogs, keyring, choice))
            return {std::move(server), dataFolderAtStart(programFolder, userDataFolder), nullptr};
    }
    // Reached both when the local file was chosen and when the server could not be opened.
    return openDatabaseAtStart(dialogs, programFolder, userDataFolder);
}

} // namespace korvel::app
