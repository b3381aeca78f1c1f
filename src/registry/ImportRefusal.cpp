/*
 * Turns a refusal into a std::runtime_error with UTF-8 text, so the import unwinds to its caller.
 */
#include "registry/ImportRefusal.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::registry {

void refuseImport(const QString &reason)
{
    throw std::runtime_error(QString(reason + u" Kayıtlı öğrenciler değiştirilmedi."_s).toStdString());
}

} // namespace korvel::registry
