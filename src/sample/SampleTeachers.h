#pragma once

#include <random>

namespace korvel::store {
class Store;
}

namespace korvel::sample {

// Stores the sample school's teachers (made-up names, each with a branch;
// some with a day they cannot take, one exempt from duties) and plans the
// invigilators of every distributed sitting. Returns how many teachers.
int storeTeachersAndDuties(store::Store &store, std::mt19937 &random);

} // namespace korvel::sample
