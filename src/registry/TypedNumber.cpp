/*
 * Turns the text of a form box into a number. Blank text is refused first, then text that is not a
 * whole number, so store::wholeNumber receives only text that passed both checks.
 */
#include "registry/TypedNumber.h"

#include "store/Values.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::registry {

qint64 typedNumber(const QString &text, const QString &label)
{
    if (text.trimmed().isEmpty())
        throw std::runtime_error(u"\"%1\" alanı boş; lütfen bir sayı yazınız."_s.arg(label).toStdString());
    if (!store::isWholeNumber(text))
        throw std::runtime_error(u"\"%1\" alanına yazılan \"%2\" bir tam sayı değil."_s.arg(label, text).toStdString());
    return store::wholeNumber(text);
}

} // namespace korvel::registry
