#pragma once

#include "distribution/ClassicPlan.h"

#include <QString>

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

// The refusal when the checked rooms have fewer seats than students.
QString tooFewSeats();

// Why a classic run may not start, checked in the window's order; empty when it may.
QString classicRefusal(store::Store &store, const ClassicPlan &plan);

} // namespace korvel::distribution
