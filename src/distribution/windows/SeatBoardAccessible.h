#pragma once

namespace korvel::distribution {

// Lets screen readers see the seat board as a list of desks, each named by
// its reading ("Sıra 12: AYŞE KAYA, 9/A"). Safe to call more than once.
void installSeatBoardAccessibility();

} // namespace korvel::distribution
