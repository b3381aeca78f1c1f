#include "distribution/DistributionArrangement.h"

#include "distribution/SeatArrangement.h"
#include "distribution/SeatGraph.h"
#include "distribution/SeatLowerBound.h"

#include <QHash>
#include <algorithm>
#include <tuple>

namespace korvel::distribution {

namespace {

// Students of one level change seats while that lowers, in this order,
// those on their earlier seat, those in their earlier hall, and former
// neighbours who are neighbours again. The level seating is not touched.
class Rotation
{
public:
    Rotation(const SeatGraph &graph, const QList<HallSeats> &halls, const EarlierSitting &earlier, QList<int> &nodeOf)
        : m_graph(graph)
        , m_halls(halls)
        , m_earlier(earlier)
        , m_nodeOf(nodeOf)
        , m_hallWeight(8 * qint64(nodeOf.size()) + 1)
        , m_seatWeight(m_hallWeight * (qint64(nodeOf.size()) + 1))
    {
    }

    void rotate(const QList<int> &students)
    {
        for (bool improved = true; improved;) {
            improved = false;
            for (int x : students) {
                for (qsizetype i = 0; i < students.size() && score(x) > 0; ++i) {
                    const int z = students[i];
                    if (z != x && trySwap(x, z))
                        improved = true;
                }
            }
        }
    }

private:
    qint64 own(int student) const
    {
        const std::optional<EarlierPlace> &before = m_earlier.places.value(student);
        const SeatGraph::Node &node = m_graph.nodes[m_nodeOf[student]];
        if (!before || before->hall != m_halls[node.hall].name)
            return 0;
        return before->seat == node.seat ? m_seatWeight : m_hallWeight;
    }

    qint64 score(int student) const
    {
        qint64 total = own(student);
        for (int other : m_earlier.neighbours.value(student))
            total += m_graph.weightBetween(m_nodeOf[student], m_nodeOf[other]) > 0 ? 1 : 0;
        return total;
    }

    bool trySwap(int x, int z)
    {
        const qint64 before = score(x) + score(z);
        std::swap(m_nodeOf[x], m_nodeOf[z]);
        if (score(x) + score(z) < before)
            return true;
        std::swap(m_nodeOf[x], m_nodeOf[z]);
        return false;
    }

    const SeatGraph &m_graph;
    const QList<HallSeats> &m_halls;
    const EarlierSitting &m_earlier;
    QList<int> &m_nodeOf;
    qint64 m_hallWeight; // more than every former neighbour together
    qint64 m_seatWeight; // more than every student in the same hall together
};

// The level's students start spread out: by earlier seat number, then
// earlier hall, so that students of one earlier hall fall into different
// halls and seldom beside each other; students not seated then come last.
QList<int> spreadOrder(QList<int> students, const EarlierSitting &earlier)
{
    auto key = [&earlier](int s) {
        const std::optional<EarlierPlace> &p = earlier.places.value(s);
        return p ? std::tuple(0, p->seat, p->hall) : std::tuple(1, 0, QString());
    };
    std::stable_sort(students.begin(), students.end(), [&key](int a, int b) { return key(a) < key(b); });
    return students;
}

SeatCost floorOf(const SeatGraph &graph, const std::array<int, neighbourKindCount> &bounds, int emptySeats)
{
    SeatCost floor = SeatCost(emptySeats) * (emptySeats - 1) / 2; // every empty seat at the very end
    for (int k = 0; k < neighbourKindCount; ++k)
        floor += SeatCost(graph.kindWeights[k]) * bounds[k];
    return floor;
}

} // namespace

QList<int> seatsUpTo(qint64 openSeats)
{
    QList<int> seats;
    for (int seat = 1; seat <= openSeats; ++seat)
        seats.append(seat);
    return seats;
}

DistributionArrangement arrangeDistribution(const QList<HallSeats> &halls, const QStringList &levelOfStudent,
    const EarlierSitting *earlier, const QList<std::optional<SeatPlace>> &pinned)
{
    QList<GraphHall> graphHalls;
    for (const HallSeats &hall : halls)
        graphHalls.append({hall.layout ? &*hall.layout : nullptr, hall.seats});
    SeatGraph graph(graphHalls);
    const int students = int(levelOfStudent.size());
    if (students > graph.seats)
        throw std::invalid_argument("more students than seats");

    // As the run leaves them: pinned students on their seats, the others one
    // after another on the seats left.
    QHash<std::pair<int, int>, int> nodeAt;
    for (int node = 0; node < graph.seats; ++node)
        nodeAt.insert({graph.nodes[node].hall, graph.nodes[node].seat}, node);
    graph.fixed = QList<bool>(graph.seats, false);
    QList<int> startNode(students, -1);
    for (int s = 0; s < students && s < pinned.size(); ++s) {
        if (!pinned[s])
            continue;
        const auto found = nodeAt.constFind({pinned[s]->hall, pinned[s]->seat});
        if (found == nodeAt.cend())
            throw std::invalid_argument("a pinned seat the halls do not give");
        startNode[s] = *found;
        graph.fixed[*found] = true;
    }
    for (int s = 0, node = 0; s < students; ++s) {
        if (startNode[s] >= 0)
            continue;
        while (graph.fixed[node])
            ++node;
        startNode[s] = node++;
    }
    QStringList levelByNode(graph.seats);
    for (int s = 0; s < students; ++s)
        levelByNode[startNode[s]] = levelOfStudent[s];
    const ColouredSeats seated = colourSeats(levelByNode, graph.seats);

    DistributionArrangement arrangement;
    arrangement.lowerBound = pairLowerBounds(graph, seated.sizes);
    // Any seating with a pair of another kind weighs more than every
    // diagonal, so the diagonals of a seating without one bound the search.
    std::array<int, neighbourKindCount> floorBounds = arrangement.lowerBound;
    const int diagonal = int(NeighbourKind::Diagonal);
    const bool sideAndFrontFree
        = std::all_of(floorBounds.begin(), floorBounds.begin() + diagonal, [](int n) { return n == 0; });
    if (sideAndFrontFree)
        floorBounds[diagonal] = std::max(floorBounds[diagonal], diagonalsWithoutSideOrFront(graph, seated.sizes));
    int occupied = 0;
    for (int n : seated.sizes)
        occupied += n;
    const Colours colours
        = searchColouring(graph, seated.colours, seated.sizes, floorOf(graph, floorBounds, graph.seats - occupied));
    arrangement.sameLevel = graph.sameLevelPairs(colours);
    // Reaching no pair of the other kinds, the seating is judged against
    // the seatings that do the same.
    if (std::all_of(
            arrangement.sameLevel.begin(), arrangement.sameLevel.begin() + diagonal, [](int n) { return n == 0; }))
        arrangement.lowerBound[diagonal] = floorBounds[diagonal];

    // Each level's students, placeholders with the empty seats, take their
    // colour's seats in fill order.
    QList<QList<int>> nodesOfColour(seated.sizes.size() + 1);
    for (int node = 0; node < graph.seats; ++node) {
        if (!graph.fixed[node])
            nodesOfColour[colours[node]].append(node);
    }
    QList<QList<int>> studentsOfColour(seated.sizes.size() + 1);
    QList<int> nodeOf(students);
    for (int s = 0; s < students; ++s) {
        if (graph.fixed[startNode[s]])
            nodeOf[s] = startNode[s];
        else
            studentsOfColour[seated.colours[startNode[s]]].append(s);
    }
    for (qsizetype colour = 0; colour < studentsOfColour.size(); ++colour) {
        const QList<int> order
            = earlier && colour != 0 ? spreadOrder(studentsOfColour[colour], *earlier) : studentsOfColour[colour];
        for (qsizetype i = 0; i < order.size(); ++i)
            nodeOf[order[i]] = nodesOfColour[colour][i];
    }
    if (earlier) {
        Rotation rotation(graph, halls, *earlier, nodeOf);
        for (qsizetype colour = 1; colour < studentsOfColour.size(); ++colour)
            rotation.rotate(studentsOfColour[colour]);
    }
    for (int node : nodeOf)
        arrangement.placeOf.append({graph.nodes[node].hall, graph.nodes[node].seat});
    return arrangement;
}

} // namespace korvel::distribution
