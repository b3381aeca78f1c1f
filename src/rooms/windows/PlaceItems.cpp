/*
 * Supplies the fixed floor and building choices; HallsWindow finds its defaults among them by
 * text, so spelling matters.
 */
#include "rooms/windows/PlaceItems.h"

using namespace Qt::StringLiterals;

namespace korvel::rooms {

QStringList floorItems()
{
    return {u"-2. Kat"_s, u"-1. Kat"_s, u"Bodrum Kat"_s, u"Zemin Kat"_s, u"1. Kat"_s, u"2. Kat"_s, u"3. Kat"_s,
        u"4. Kat"_s, u"5. Kat"_s, u"6. Kat"_s, u"7. Kat"_s};
}

QStringList buildingItems()
{
    return {u"A Blok"_s, u"B Blok"_s, u"C Blok"_s, u"D Blok"_s, u"Ana Bina"_s};
}

} // namespace korvel::rooms
