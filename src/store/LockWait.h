#pragma once

#include <QString>

namespace korvel::store {

// What the user sees while a statement on the server waits for the tables
// that another computer's operation holds (a deletion with its backup).
class LockWait
{
public:
    virtual ~LockWait() = default;
    // Called about every half second with who holds the lock ("\"LAB-3\"
    // bilgisayarında ayse kullanıcısı \"E-Okul aktarımı\" işlemini yapıyor");
    // false gives up, and the statement then changes nothing.
    virtual bool keepWaiting(const QString &holder) = 0;
    // The wait is over: the statement ran, or was given up.
    virtual void ended() = 0;
};

} // namespace korvel::store
