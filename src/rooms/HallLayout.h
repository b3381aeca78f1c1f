#pragma once

#include "rooms/DeskLayout.h"
#include "rooms/Halls.h"

#include <optional>

namespace korvel::rooms {

// The desks of a stored hall; nothing when its row cannot be laid out
// (a type other than "A" or "B", no desk a row, a negative capacity).
std::optional<DeskLayout> hallLayout(const Hall &hall);

} // namespace korvel::rooms
