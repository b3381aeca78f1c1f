/*
 * Puts the type bits of a file mode into Turkish words for a message; a mode that is no pipe,
 * device or socket gets the general wording at the end.
 */
#include "sheets/FileKind.h"

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace korvel::sheets {

QString systemObjectKind(mode_t mode)
{
    if (S_ISFIFO(mode))
        return u"adlandırılmış bir boru (FIFO)"_s;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return u"bir aygıt"_s;
    if (S_ISSOCK(mode))
        return u"bir soket"_s;
    return u"bilinmeyen türde bir sistem nesnesi"_s;
}

} // namespace korvel::sheets
