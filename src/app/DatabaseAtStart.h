#pragma once

#include "store/DatabaseLock.h"

#include <QString>
#include <functional>
#include <memory>

class QDialog;

namespace korvel::store {
class Store;
struct DatabaseChoice;
} // namespace korvel::store
namespace korvel::ui {
class Dialogs;
}

namespace korvel::app {

class Keyring;

struct OpenedDatabase
{
    // None when the user chose to quit rather than open it read-only.
    std::unique_ptr<store::Store> store;
    // The folder of the database in use: the program folder, or the user's
    // data folder for a system-wide install or a working copy.
    QString dataFolder;
    // Held for the whole run: no other KORVEL writes this database unasked.
    std::unique_ptr<store::DatabaseLock> lock;
};

// Opens the school's database at start-up, before any window exists. A
// database that cannot be written is never replaced unasked: the user chooses
// between working on a copy in the user's data folder and going on read-only.
// A damaged one is offered its last backup, or else goes on read-only. A store
// that cannot be opened at all is left for the main window to report. One that
// another running KORVEL has open is opened read-only, or anyway when the user
// says so ("Yine de aç"). One whose lock cannot be trusted (a link, a folder,
// a lock that cannot be read) is opened read-only or, if the user says so, not
// at all.
OpenedDatabase openDatabaseAtStart(ui::Dialogs &dialogs, const QString &programFolder, const QString &userDataFolder);

// The chosen server's database, with its password from its place: the
// keyring, ~/.pgpass (libpq reads it) or a question; a refused password is
// asked for. Nothing, the user told why, when it does not open: the file of
// this computer is then used for this session.
std::unique_ptr<store::Store> openChosenServer(
    ui::Dialogs &dialogs, Keyring &keyring, const store::DatabaseChoice &choice);

// The database this computer works on. At the first start, with no database
// file where openDatabaseAtStart looks and no choice saved, the user is asked
// which (FirstStartWindow, run by `runWindow`); then the chosen server is
// opened as openChosenServer does, without a lock of the file, or else the
// file as openDatabaseAtStart does.
OpenedDatabase openChosenDatabase(ui::Dialogs &dialogs, Keyring &keyring, const QString &settingsFile,
    const QString &programFolder, const QString &userDataFolder, const std::function<void(QDialog &)> &runWindow);

} // namespace korvel::app
