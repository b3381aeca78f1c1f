#pragma once

class QTextStream;

namespace korvel::bench {

// Same-level neighbour pairs of two whole schools (the synthetic school of
// 3,000 students in 100 halls, and a school of levels 320/300/280/250 in 36
// halls of 24 to 42 seats, types A and B, 4 to 8 desks a row): without
// options, with the neighbour rule, and at a second sitting with the rule
// and "Önceki Sınavdan Farklı Yer" against the first; with how many kept
// their hall, seat or a neighbour. Pairs are counted here from the desk
// layout, not by the audit the arrangement uses. Printed as Markdown with
// the seconds of each run (one run each, so only a rough figure).
void printNeighbourTable(QTextStream &out);

} // namespace korvel::bench
