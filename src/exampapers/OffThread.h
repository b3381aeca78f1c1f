#pragma once

#include <functional>

namespace korvel::exampapers {

// Runs the work on a thread of its own while this thread keeps handling
// events (windows repaint, "İptal" can be pressed), and returns when it is
// done. An exception of the work is raised again here.
void runOffThread(const std::function<void()> &work);

} // namespace korvel::exampapers
