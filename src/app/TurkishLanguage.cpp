/*
 * Makes Turkish the default locale before it tries Qt's own translation, so dates and numbers
 * follow it even when false is returned.
 */
#include "app/TurkishLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace korvel::app {

bool useTurkish(QCoreApplication &application)
{
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    QLocale::setDefault(turkish);
    // Parented to the application because installTranslator does not take ownership.
    auto *translator = new QTranslator(&application);
    if (!translator->load(turkish, u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace korvel::app
