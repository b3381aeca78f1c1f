#pragma once

class QCoreApplication;

namespace korvel::app {

// Turkish for what Qt draws itself (file choosers, standard buttons, context
// menus) and for dates and numbers, whatever the system's language. False
// when Qt's Turkish translation is not installed (qt6-translations-l10n).
bool useTurkish(QCoreApplication &application);

} // namespace korvel::app
