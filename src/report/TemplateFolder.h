#pragma once

#include <QString>

namespace korvel::report {

// The folder the report templates are read from: the program folder when they
// lie beside the executable (a build, a copied program folder); for an
// installed program (<prefix>/libexec/korvel/korvel, linked from
// <prefix>/bin/korvel) <prefix>/share/korvel/templates.
// When neither holds them, the program folder, which the missing-template
// message then names.
QString templateFolder(const QString &programFolder);

// True when the templates are not beside the executable: a system-wide
// install, whose program folder is no place for the user's data.
bool isInstalled(const QString &programFolder);

} // namespace korvel::report
