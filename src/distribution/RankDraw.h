#pragma once

#include <QtGlobal>
#include <random>

namespace korvel::distribution {

// The random ranks of one distribution run: one generator, seeded once per
// run, so that draws do not repeat as they would when re-seeded per draw.
class RankDraw
{
public:
    explicit RankDraw(quint32 seed)
        : m_engine(seed)
    {
    }

    // A rank from 0 to 9999, both included.
    int next() { return m_ranks(m_engine); }

private:
    std::mt19937 m_engine;
    std::uniform_int_distribution<int> m_ranks{0, 9999};
};

} // namespace korvel::distribution
