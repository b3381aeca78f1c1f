#pragma once

class QTextStream;

namespace korvel::bench {

// Same-level neighbour pairs of a whole synthetic school of 3,000 students
// in 100 halls of 30 seats, without and with the neighbour rule, for 2, 3
// and 4 levels (equal and unequal), desk types A and B, and 4, 6 and 8
// desks a row; printed as a Markdown table with the seconds the rule adds
// to the run (one run each, so only a rough figure).
void printNeighbourTable(QTextStream &out);

} // namespace korvel::bench
