/*
 * Hands out the ticked lines in turn, remembering only where the next search starts.
 */
#include "exampapers/PrinterRotation.h"

namespace korvel::exampapers {

PrinterRotation::PrinterRotation(QList<bool> ticked)
    : m_ticked(std::move(ticked))
{
}

int PrinterRotation::next()
{
    const int count = int(m_ticked.size());
    for (int step = 0; step < count; ++step) {
        const int line = (m_position + step) % count;
        if (m_ticked[line]) {
            m_position = line + 1;
            return line;
        }
    }
    return -1;
}

} // namespace korvel::exampapers
