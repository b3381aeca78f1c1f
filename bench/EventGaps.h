#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

namespace korvel::bench {

// The longest wait between two ticks of a 10 ms timer: how long the window's
// thread went without handling an event.
class EventGaps
{
public:
    EventGaps()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_longest = std::max(m_longest, m_since.restart()); });
        m_since.start();
        m_timer.start();
    }
    double longestSeconds()
    {
        m_longest = std::max(m_longest, m_since.elapsed());
        return double(m_longest) / 1000;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};

} // namespace korvel::bench
