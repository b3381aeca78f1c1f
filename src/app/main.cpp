#include "app/Shell.h"
#include "app/TurkishLanguage.h"
#include "report/windows/SystemPrinters.h"
#include "report/windows/WindowPreview.h"
#include "store/Store.h"
#include "store/StoreLocation.h"
#include "ui/QtDialogs.h"
#include "ui/Services.h"

#include <QApplication>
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
    QApplication::setFont(QFont(u"Tahoma"_s, QApplication::font().pointSize()));

    const QString programFolder = QApplication::applicationDirPath();
    const QString dataFolder = korvel::store::dataFolder(
        programFolder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));

    korvel::ui::QtDialogs dialogs;
    korvel::report::SystemPrinters printers;
    korvel::report::WindowPreview preview(dialogs);
    const std::unique_ptr<korvel::store::Store> store =
        korvel::store::Store::open(korvel::store::databasePath(dataFolder));
    korvel::ui::Services services{
        *store,
        dialogs,
        printers,
        preview,
        [] { return QDate::currentDate(); },
        [] { return std::random_device{}(); },
        programFolder,
        dataFolder,
    };

    korvel::app::Shell shell(services);
    // The full screen first: a session without a window manager does not maximise.
    shell.mainWindow().setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    shell.mainWindow().showMaximized();
    return QApplication::exec();
}
