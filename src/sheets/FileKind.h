#pragma once

#include <QString>
#include <sys/types.h>

namespace korvel::sheets {

// What a path that is no regular file holds, for a message: "bir aygıt", ...
QString systemObjectKind(mode_t mode);

} // namespace korvel::sheets
