#pragma once

#include <QList>

namespace korvel::invigilation {

// A minimum-cost maximum flow on a small graph of whole-number capacities and
// non-negative costs: the plan's sittings, teachers and duty counts.
class CheapestFlow
{
public:
    explicit CheapestFlow(int nodes);

    // The edge's index, for flowOn().
    int addEdge(int from, int to, int capacity, long long cost);
    // Pushes as much as can go from source to sink, as cheaply as it can.
    void run(int source, int sink);
    int flowOn(int edge) const;

private:
    struct Edge
    {
        int to;
        int capacity;
        long long cost;
    };

    bool shortestPaths(int source, int sink);
    int push(int node, int sink, int limit);

    QList<Edge> m_edges; // edge 2k and its reverse 2k + 1
    QList<QList<int>> m_out;
    QList<long long> m_potential;
    QList<long long> m_distance;
    QList<int> m_next; // per node, the next edge the pushes look at
    QList<bool> m_onPath;
};

} // namespace korvel::invigilation
