#include "distribution/SeatArrangement.h"

#include "distribution/SeatGraph.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <tuple>

namespace korvel::distribution {

namespace {

} // namespace

ColouredSeats colourSeats(const QStringList &levelBySeat, int seats)
{
    ColouredSeats result;
    QHash<QString, int> numbers;
    for (int seat = 0; seat < seats; ++seat) {
        const QString &level = levelBySeat[seat];
        int colour = 0;
        if (!level.isEmpty()) {
            colour = numbers.value(level);
            if (colour == 0) {
                result.sizes.append(0);
                colour = int(result.sizes.size());
                numbers.insert(level, colour);
            }
            ++result.sizes[colour - 1];
        }
        result.colours.append(colour);
    }
    return result;
}

namespace {

// Swap descent: two seats of different levels change students while that
// lowers the weight of same-level neighbours and of seats left empty early.
// Each seat keeps the weight of its links to every level, so a swap is
// judged without walking links.
class Descent
{
public:
    Descent(const SeatGraph &graph, Colours colours, int levels)
        : m_graph(&graph)
        , m_colours(std::move(colours))
        , m_levels(levels + 1)
        , m_pull(qsizetype(graph.seats) * m_levels, 0)
    {
        for (const NeighbourPair &pair : graph.pairs) {
            const int a = pair.first - 1;
            const int b = pair.second - 1;
            const qint64 weight = graph.kindWeights[int(pair.kind)];
            pull(a, m_colours[b]) += weight;
            pull(b, m_colours[a]) += weight;
            if (m_colours[a] != 0 && m_colours[a] == m_colours[b])
                m_cost += weight;
        }
        for (int seat = 0; seat < graph.seats; ++seat)
            m_cost += m_colours[seat] == 0 ? graph.emptyCost[seat] : 0;
    }

    SeatCost cost() const { return m_cost; }
    const Colours &colours() const { return m_colours; }

    void swapSeats(int a, int b)
    {
        m_cost += swapDelta(a, b);
        const int ca = m_colours[a];
        const int cb = m_colours[b];
        moveLevel(a, ca, cb);
        moveLevel(b, cb, ca);
    }

    // A swap can only lower the weight when one of its seats has a
    // neighbour of its own level, or is empty before a student's seat, so
    // only those seats start a swap.
    // `work` counts down the swaps judged, so that a big school that cannot
    // reach the floor still ends in a fixed, short time, the same every run.
    void descend(SeatCost floor, qint64 &work)
    {
        bool improved = true;
        while (improved && m_cost > floor && work > 0) {
            improved = false;
            for (int a = 0; a < m_graph->seats && work > 0; ++a) {
                if (m_graph->isFixed(a) || (!sharesLevel(a) && !emptyEarly(a)))
                    continue;
                const int from = sharesLevel(a) ? 0 : a + 1;
                work -= m_graph->seats - from;
                for (int b = from; b < m_graph->seats; ++b) {
                    if (m_colours[a] != m_colours[b] && !m_graph->isFixed(b) && swapDelta(a, b) < 0) {
                        swapSeats(a, b);
                        improved = true;
                        if (!sharesLevel(a) && !emptyEarly(a))
                            break;
                    }
                }
            }
        }
    }

private:
    qint64 &pull(int seat, int level) { return m_pull[qsizetype(seat) * m_levels + level]; }
    qint64 pullOf(int seat, int level) const { return level == 0 ? 0 : m_pull[qsizetype(seat) * m_levels + level]; }

    bool sharesLevel(int seat) const { return pullOf(seat, m_colours[seat]) > 0; }
    bool emptyEarly(int seat) const { return m_colours[seat] == 0 && m_graph->emptyCost[seat] > 0; }

    void moveLevel(int seat, int from, int to)
    {
        m_colours[seat] = to;
        for (int i = m_graph->firstLink[seat]; i < m_graph->firstLink[seat + 1]; ++i) {
            const SeatGraph::Link &link = m_graph->links[i];
            pull(link.other, from) -= link.weight;
            pull(link.other, to) += link.weight;
        }
    }

    // Each seat's pull towards the other's level counts their own link,
    // which joins two different levels before and after.
    SeatCost swapDelta(int a, int b) const
    {
        const int ca = m_colours[a];
        const int cb = m_colours[b];
        const qint64 between = m_graph->weightBetween(a, b);
        SeatCost delta = SeatCost(pullOf(a, cb)) - pullOf(a, ca) + pullOf(b, ca) - pullOf(b, cb)
            - (cb != 0 ? between : 0) - (ca != 0 ? between : 0);
        if (ca == 0)
            delta += m_graph->emptyCost[b] - m_graph->emptyCost[a];
        if (cb == 0)
            delta += m_graph->emptyCost[a] - m_graph->emptyCost[b];
        return delta;
    }

    const SeatGraph *m_graph;
    Colours m_colours;
    int m_levels; // levels + 1: index 0 is the empty seat
    QList<qint64> m_pull; // by seat, then level: weight of the links to that level
    SeatCost m_cost = 0;
};

// Largest level first, the empty seats last.
QList<int> fillOrder(const QList<int> &sizes)
{
    QList<int> order(sizes.size());
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&sizes](int x, int y) { return sizes[x - 1] > sizes[y - 1]; });
    order.append(0);
    return order;
}

int emptySeats(const SeatGraph &graph, const QList<int> &sizes)
{
    return graph.seats - std::accumulate(sizes.begin(), sizes.end(), 0);
}

using PatternKey = std::function<int(const rooms::DeskPlace &)>;

// The seats taken in order of a colouring of the room (seats of one key
// share no side, front/back or, for some keys, diagonal link), the largest
// colour first, each level filling the next run of seats.
Colours patterned(const SeatGraph &graph, const QList<int> &sizes, const PatternKey &key)
{
    QHash<int, int> classSize;
    for (const rooms::DeskPlace &p : graph.places)
        ++classSize[key(p)];
    QList<int> seats(graph.seats);
    std::iota(seats.begin(), seats.end(), 0);
    auto rank = [&](int seat) {
        const SeatGraph::Node &n = graph.nodes[seat];
        const rooms::DeskPlace &p = n.place;
        return std::tuple(!n.hasDesk, -classSize.value(key(p)), key(p), n.hall, p.row, p.column);
    };
    std::stable_sort(seats.begin(), seats.end(), [&](int x, int y) { return rank(x) < rank(y); });
    Colours colours(graph.seats, 0);
    auto next = seats.cbegin();
    for (int colour : fillOrder(sizes)) {
        const int count = colour == 0 ? emptySeats(graph, sizes) : sizes[colour - 1];
        for (int i = 0; i < count; ++i)
            colours[*next++] = colour;
    }
    return colours;
}

// Front to back, left to right, each seat takes the level that adds least
// weight to the seats already given, the one with most students left on a
// tie.
Colours greedy(const SeatGraph &graph, const QList<int> &sizes)
{
    QList<int> seats(graph.seats);
    std::iota(seats.begin(), seats.end(), 0);
    std::stable_sort(seats.begin(), seats.end(), [&graph](int x, int y) {
        const SeatGraph::Node &a = graph.nodes[x];
        const SeatGraph::Node &b = graph.nodes[y];
        return std::tuple(!a.hasDesk, a.hall, a.place.row, a.place.column)
            < std::tuple(!b.hasDesk, b.hall, b.place.row, b.place.column);
    });
    QList<int> left = QList<int>{emptySeats(graph, sizes)} + sizes; // by colour, 0 = empty
    Colours colours(graph.seats, -1);
    for (int seat : seats) {
        int best = -1;
        SeatCost bestAdded = 0;
        for (int colour = 0; colour < left.size(); ++colour) {
            if (left[colour] == 0)
                continue;
            SeatCost added = colour == 0 ? graph.emptyCost[seat] : 0;
            for (int i = graph.firstLink[seat]; colour != 0 && i < graph.firstLink[seat + 1]; ++i)
                added += colours[graph.links[i].other] == colour ? graph.links[i].weight : 0;
            if (best < 0 || added < bestAdded || (added == bestAdded && left[colour] > left[best])) {
                best = colour;
                bestAdded = added;
            }
        }
        colours[seat] = best;
        --left[best];
    }
    return colours;
}

// Hall by hall, the four classes of seats that share no link of any kind
// (odd or even column, odd or even row), the largest first, each go to the
// level with most students left that the hall has not got yet, so that
// the levels take turns at the large classes over the halls. Where a hall
// has more classes than levels, a spare seat stays empty while the spare
// seats last; then a level takes the class diagonally across from its own.
Colours classesByHall(const SeatGraph &graph, const QList<int> &sizes)
{
    auto keyOf = [](const rooms::DeskPlace &p) { return p.column % 2 + 2 * (p.row % 2); };
    QList<int> left = QList<int>{0} + sizes; // by colour
    int spare = emptySeats(graph, sizes);
    Colours colours(graph.seats, 0);
    QList<std::array<QList<int>, 4>> classes; // by hall
    QList<int> deskless;
    for (int node = 0; node < graph.seats; ++node) {
        const SeatGraph::Node &n = graph.nodes[node];
        if (!n.hasDesk) {
            deskless.append(node);
            continue;
        }
        if (classes.size() <= n.hall)
            classes.resize(n.hall + 1);
        classes[n.hall][keyOf(n.place)].append(node);
    }
    auto mostLeft = [&left](const std::function<bool(int)> &allowed) {
        int best = 0;
        for (int colour = 1; colour < left.size(); ++colour) {
            if (left[colour] > 0 && allowed(colour) && (best == 0 || left[colour] > left[best]))
                best = colour;
        }
        return best;
    };
    for (std::array<QList<int>, 4> &hall : classes) {
        std::array<int, 4> order{0, 1, 2, 3};
        std::stable_sort(order.begin(), order.end(), [&hall](int a, int b) { return hall[a].size() > hall[b].size(); });
        QList<bool> present(left.size(), false);
        std::array<int, 4> levelOfClass{};
        for (int key : order) {
            std::stable_sort(hall[key].begin(), hall[key].end(), [&graph](int a, int b) {
                return std::tie(graph.places[a].row, graph.places[a].column)
                    < std::tie(graph.places[b].row, graph.places[b].column);
            });
            int colour = 0;
            for (int node : hall[key]) {
                if (colour == 0 || left[colour] == 0) {
                    colour = mostLeft([&present](int c) { return !present[c]; });
                    if (colour == 0 && spare == 0) {
                        colour = left.value(levelOfClass[key ^ 3]) > 0 ? levelOfClass[key ^ 3]
                                                                       : mostLeft([](int) { return true; });
                    }
                }
                colours[node] = colour;
                if (colour == 0) {
                    --spare;
                    continue;
                }
                --left[colour];
                present[colour] = true;
                levelOfClass[key] = levelOfClass[key] == 0 ? colour : levelOfClass[key];
            }
        }
    }
    for (int node : deskless) {
        colours[node] = mostLeft([](int) { return true; });
        --left[colours[node]];
    }
    return colours;
}

QList<Colours> startingSeatings(const SeatGraph &graph, const QList<int> &sizes, const Colours &asSeated)
{
    const PatternKey keys[] = {
        [](const rooms::DeskPlace &p) { return (p.column + p.row) % 2; }, // the checkerboard
        [](const rooms::DeskPlace &p) { return (p.column + p.row) % 3; },
        [](const rooms::DeskPlace &p) { return (p.column + 2 * p.row) % 3; },
        [](const rooms::DeskPlace &p) { return p.column % 2 + 2 * (p.row % 2); }, // no two alike touch
        [](const rooms::DeskPlace &p) { return (p.column + 2 * p.row) % 5; },
    };
    QList<Colours> starts{classesByHall(graph, sizes), asSeated, greedy(graph, sizes)};
    for (const PatternKey &key : keys)
        starts.append(patterned(graph, sizes, key));
    return starts;
}

// The fixed seats take their level as seated; the seat that had it takes
// what the fixed seat had, so every level keeps its count.
void keepFixed(const SeatGraph &graph, const Colours &asSeated, Colours &colours)
{
    for (int f = 0; f < graph.seats; ++f) {
        if (!graph.isFixed(f) || colours[f] == asSeated[f])
            continue;
        // A seat not fixed, else a fixed seat still to be put right.
        int from = -1;
        for (int g = 0; g < graph.seats && from < 0; ++g) {
            if (!graph.isFixed(g) && colours[g] == asSeated[f])
                from = g;
        }
        for (int g = f + 1; g < graph.seats && from < 0; ++g) {
            if (colours[g] == asSeated[f])
                from = g;
        }
        if (from >= 0)
            std::swap(colours[f], colours[from]);
    }
}

// A fixed small generator, so that the same hall is always seated alike.
class Shuffler
{
public:
    explicit Shuffler(quint64 seed)
        : m_state(seed)
    {
    }
    int below(int n)
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return int(m_state % quint64(n));
    }

private:
    quint64 m_state;
};

constexpr int mostKicks = 96;
constexpr qint64 mostWork = 40'000'000; // swaps judged: about half a second
constexpr int kicksWithoutGain = 24;
constexpr int swapsPerKick = 3;

// From the best seating found, a few random swaps and a new descent; a
// result no worse is kept, so the search can also walk along plateaus.
// It gives up after two dozen kicks that found nothing better.
Descent kicked(const SeatGraph &graph, Descent best, SeatCost floor, qint64 &work)
{
    Shuffler shuffler(0x9E3779B97F4A7C15ull ^ quint64(graph.seats));
    Descent current = best;
    int lastGain = 0;
    for (int kick = 0; kick < mostKicks && kick - lastGain < kicksWithoutGain && best.cost() > floor && work > 0;
         ++kick) {
        Descent trial = current;
        for (int i = 0; i < swapsPerKick; ++i) {
            const int a = shuffler.below(graph.seats);
            const int b = shuffler.below(graph.seats);
            if (trial.colours()[a] != trial.colours()[b] && !graph.isFixed(a) && !graph.isFixed(b))
                trial.swapSeats(a, b);
        }
        trial.descend(floor, work);
        if (trial.cost() <= current.cost())
            current = trial;
        if (current.cost() < best.cost()) {
            best = current;
            lastGain = kick;
        }
    }
    return best;
}

} // namespace

Colours searchColouring(const SeatGraph &graph, const Colours &asSeated, const QList<int> &sizes, SeatCost floor)
{
    QList<Colours> starts = startingSeatings(graph, sizes, asSeated);
    for (Colours &start : starts)
        keepFixed(graph, asSeated, start);
    // Each start gets an equal share of the work, the kicks what is left.
    qint64 work = 0;
    const qint64 share = mostWork / (starts.size() + 1);
    std::optional<Descent> best;
    for (Colours &start : starts) {
        Descent descent(graph, std::move(start), int(sizes.size()));
        work += share;
        descent.descend(floor, work);
        if (!best || descent.cost() < best->cost())
            best = descent;
        if (best->cost() <= floor)
            break;
    }
    work += share;
    return kicked(graph, *best, floor, work).colours();
}

} // namespace korvel::distribution
