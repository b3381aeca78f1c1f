#pragma once

namespace korvel::store {
class Store;
}

namespace korvel::app {

// What the school has stored, for the home page. Placeholder students ("BOŞ")
// are empty desks, not students, and a class of placeholders only is no class.
struct SchoolCounts
{
    int students = 0;
    int classes = 0;
    int halls = 0;
    int distributions = 0;
};

SchoolCounts countSchool(store::Store &store);

} // namespace korvel::app
