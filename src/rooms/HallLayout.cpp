/*
 * Turns a stored hall into its desk layout, testing first what the DeskLayout constructor would
 * otherwise throw for.
 */
#include "rooms/HallLayout.h"

namespace korvel::rooms {

std::optional<DeskLayout> hallLayout(const Hall &hall)
{
    const std::optional<DeskType> type = deskTypeFromText(hall.type);
    if (!type || hall.desksPerRow < 1 || hall.capacity < 0)
        return std::nullopt;
    return DeskLayout(int(hall.capacity), int(hall.desksPerRow), *type);
}

} // namespace korvel::rooms
