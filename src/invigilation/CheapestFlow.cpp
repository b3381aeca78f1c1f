/*
 * Finds the cheapest full flow in rounds. shortestPaths prices the nodes, push then sends flow
 * along edges whose reduced cost is 0, and run repeats both until the sink is out of reach. The
 * potentials start at 0, so the costs given to addEdge must not be negative. An edge and its
 * reverse are stored side by side, so e ^ 1 leads from one to the other.
 */
#include "invigilation/CheapestFlow.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>
#include <utility>
#include <vector>

namespace korvel::invigilation {

namespace {
constexpr long long unreached = std::numeric_limits<long long>::max() / 4;
}

CheapestFlow::CheapestFlow(int nodes)
    : m_out(nodes)
    , m_potential(nodes, 0)
    , m_distance(nodes, 0)
    , m_next(nodes, 0)
    , m_onPath(nodes, false)
{
}

int CheapestFlow::addEdge(int from, int to, int capacity, long long cost)
{
    const int index = int(m_edges.size());
    m_edges.append({to, capacity, cost});
    m_edges.append({from, 0, -cost});
    m_out[from].append(index);
    m_out[to].append(index + 1);
    return index;
}

// The reverse edge starts at 0 and gains what is pushed, so its capacity is the flow: 2 pushed
// over an edge of 3 leave 1 and 2.
int CheapestFlow::flowOn(int edge) const
{
    return m_edges[edge + 1].capacity;
}

// Dijkstra on costs made non-negative by the potentials; then the potentials
// move so that every shortest path has reduced cost 0.
bool CheapestFlow::shortestPaths(int source, int sink)
{
    std::fill(m_distance.begin(), m_distance.end(), unreached);
    using Entry = std::pair<long long, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    m_distance[source] = 0;
    queue.push({0, source});
    while (!queue.empty()) {
        const auto [distance, node] = queue.top();
        queue.pop();
        // A shorter way was found after this entry was queued.
        if (distance > m_distance[node])
            continue;
        for (const int e : m_out[node]) {
            const Edge &edge = m_edges[e];
            if (edge.capacity == 0)
                continue;
            const long long reach = distance + edge.cost + m_potential[node] - m_potential[edge.to];
            if (reach < m_distance[edge.to]) {
                m_distance[edge.to] = reach;
                queue.push({reach, edge.to});
            }
        }
    }
    if (m_distance[sink] >= unreached)
        return false;
    // Capped at the sink's distance, which also keeps unreached nodes from taking on the huge
    // value: with the sink at 5, distances 2 and 7 move by 2 and 5.
    for (qsizetype n = 0; n < m_potential.size(); ++n)
        m_potential[n] += std::min(m_distance[n], m_distance[sink]);
    return true;
}

// One augmenting path along edges of reduced cost 0.
int CheapestFlow::push(int node, int sink, int limit)
{
    if (node == sink)
        return limit;
    // Edges of cost 0 can form a circle; the mark keeps the search from running round it.
    m_onPath[node] = true;
    // A reference, so that edges given up stay skipped by later pushes of the same round.
    for (int &i = m_next[node]; i < m_out[node].size(); ++i) {
        const int e = m_out[node][i];
        Edge &edge = m_edges[e];
        if (edge.capacity == 0 || m_onPath[edge.to] || edge.cost + m_potential[node] - m_potential[edge.to] != 0)
            continue;
        if (const int pushed = push(edge.to, sink, std::min(limit, edge.capacity))) {
            edge.capacity -= pushed;
            m_edges[e ^ 1].capacity += pushed;
            m_onPath[node] = false;
            return pushed;
        }
    }
    m_onPath[node] = false;
    return 0;
}

void CheapestFlow::run(int source, int sink)
{
    while (shortestPaths(source, sink)) {
        std::fill(m_next.begin(), m_next.end(), 0);
        while (push(source, sink, std::numeric_limits<int>::max()) > 0) { }
    }
}

} // namespace korvel::invigilation
