#pragma once

#include "store/ServerAddress.h"

#include <QString>

namespace korvel::store {

// Which box of the server's address is wrong, for a connection the server
// (or the network) refused: the server, the port, the database, the user or
// the password, and what to do, in Turkish; the engine's own text follows
// under "Ayrıntılar" for the school's IT. When the engine's text names no
// cause, the server's name and port are tried on the network to tell which.
QString connectionFailureText(const ServerAddress &server, const QString &engineText);

// True when the server wanted a password it did not get, or refused the one given.
bool passwordRefused(const QString &engineText);

} // namespace korvel::store
