#include "app/DatabaseAtStart.h"
#include "app/Keyring.h"
#include "app/LockWaitWindow.h"
#include "app/Shell.h"
#include "app/TurkishLanguage.h"
#include "report/TemplateFolder.h"
#include "report/windows/SystemPrinters.h"
#include "report/windows/WindowPreview.h"
#include "store/Backups.h"
#include "store/DatabaseChoice.h"
#include "store/Store.h"
#include "ui/QtDialogs.h"
#include "ui/Services.h"

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QScreen>
#include <QStandardPaths>
#include <random>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // No display name: Qt would append it to every title ("KORVEL - okul — KORVEL").
    QApplication::setApplicationName(u"KORVEL"_s);
    korvel::app::useTurkish(application);
    // Taskbars show the window's own icon: the one the package puts in the icon theme.
    QApplication::setWindowIcon(QIcon::fromTheme(u"korvel"_s));
    QApplication::setFont(QFont(u"Tahoma"_s, QApplication::font().pointSize()));

    const QString programFolder = QApplication::applicationDirPath();

    korvel::ui::QtDialogs dialogs;
    korvel::report::SystemPrinters printers;
    korvel::report::WindowPreview preview(dialogs);
    korvel::app::DesktopKeyring keyring;
    // Holds the database's lock until the program ends.
    korvel::app::OpenedDatabase database
        = korvel::app::openChosenDatabase(dialogs, keyring, korvel::store::databaseChoiceFile(), programFolder,
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), [](QDialog &window) { window.exec(); });
    if (!database.store)
        return 0;
    korvel::app::LockWaitWindow lockWait;
    database.store->setLockWait(&lockWait);
    korvel::store::Backups backups(*database.store);
    korvel::ui::Services services{
        *database.store,
        backups,
        dialogs,
        printers,
        preview,
        [] { return QDate::currentDate(); },
        [] { return std::random_device{}(); },
        korvel::report::templateFolder(programFolder),
        database.dataFolder,
    };

    korvel::app::Shell shell(services);
    // The full screen first: a session without a window manager does not maximise.
    shell.mainWindow().setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    shell.mainWindow().showMaximized();
    return QApplication::exec();
}
