/*
 * Checks and reads 64-bit whole numbers in text and gives a null text a non-null, empty form.
 */
#include "store/Values.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korvel::store {

bool isWholeNumber(const QString &text)
{
    bool ok = false;
    text.trimmed().toLongLong(&ok);
    return ok;
}

qint64 wholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    // Text such as 12a fails here, and so does a number past the qint64 range.
    if (!ok)
        throw std::runtime_error(u"'%1' geçerli bir tam sayı değil."_s.arg(text).toStdString());
    return value;
}

QString notNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace korvel::store
