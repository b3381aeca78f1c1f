/*
 * Builds the server's display text from user, host, port and database.
 */
#include "store/ServerAddress.h"

using namespace Qt::StringLiterals;

namespace korvel::store {

QString ServerAddress::describe() const
{
    return u"%1@%2:%3/%4"_s.arg(user, host).arg(port).arg(database);
}

} // namespace korvel::store
