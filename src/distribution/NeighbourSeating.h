#pragma once

#include "distribution/NeighbourMessage.h"
#include "distribution/WizardSeating.h"

namespace korvel::store {
class Store;
}

namespace korvel::distribution {

// Audits the seats of a run hall by hall, each hall laid out by its `salon`
// row. With `rearrange`, first moves each hall's students among the seats
// the run gave that hall so that as few neighbours as possible share a
// level: the seat numbers, running numbers and halls stay, only who sits
// where changes. Halls that cannot be laid out, or whose run left seats
// out (desks out of use, every other seat), keep their seats.
SeatingOutcome applyNeighbourRule(store::Store &store, QList<Seat> &seats, bool rearrange);

} // namespace korvel::distribution
