#include "registry/ImportClassOrder.h"

#include <algorithm>

namespace korvel::registry {

namespace {

// Every character gets an even key; a Turkish letter sits on the odd key
// next to its Latin neighbour.
int orderKey(QChar c)
{
    switch (c.unicode()) {
    case u'Ç':
        return u'C' * 2 + 1;
    case u'ç':
        return u'c' * 2 + 1;
    case u'Ğ':
        return u'G' * 2 + 1;
    case u'ğ':
        return u'g' * 2 + 1;
    case u'İ':
        return u'I' * 2 + 1;
    case u'ı':
        return u'i' * 2 - 1;
    case u'Ö':
        return u'O' * 2 + 1;
    case u'ö':
        return u'o' * 2 + 1;
    case u'Ş':
        return u'S' * 2 + 1;
    case u'ş':
        return u's' * 2 + 1;
    case u'Ü':
        return u'U' * 2 + 1;
    case u'ü':
        return u'u' * 2 + 1;
    default:
        return c.unicode() * 2;
    }
}

} // namespace

bool classCaptionLess(const QString &a, const QString &b)
{
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(), [](QChar x, QChar y) { return orderKey(x) < orderKey(y); });
}

} // namespace korvel::registry
