#pragma once

#include <QString>

namespace korvel::registry {

// Why a change was not written: the message to show and the box that the
// user has to correct.
struct Refusal
{
    enum class Box { None, Number, ClassName };

    QString text;
    Box box = Box::None;
};

// The refusal of a save over a record another computer changed since it was shown.
inline Refusal changedElsewhere()
{
    return Refusal{QStringLiteral("Bu kayıt başka bir bilgisayarda değiştirildi; yeniden açın")};
}

} // namespace korvel::registry
