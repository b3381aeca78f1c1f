#pragma once

#include "app/WindowId.h"

#include <QString>

namespace korvel::app {

// "Kullanım Kılavuzu": HTML pages in Turkish, one per step of an exam day and
// per window, read from a folder on this computer (no network).
namespace guidePages {
inline const QString contents = QStringLiteral("index.html");
inline const QString mainWindow = QStringLiteral("ana-pencere.html");
inline const QString sampleSchool = QStringLiteral("ornek-okul.html");
} // namespace guidePages

// The page F1 opens in a window, a file name of the guide folder.
QString guidePage(WindowId id);

// The folder of the guide's pages, found from the template folder: `kilavuz`
// beside the templates in a build, <prefix>/share/doc/korvel/kilavuz for an
// installed program (templates in <prefix>/share/korvel/templates), and the
// repository's docs/guide beside its templates/. Empty when none holds the
// contents page.
QString guideFolder(const QString &templateFolder);

} // namespace korvel::app
