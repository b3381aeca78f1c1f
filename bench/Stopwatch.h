#pragma once

#include <chrono>
#include <utility>

namespace korvel::bench {

// Wall-clock seconds the work takes.
template <typename Work> double secondsOf(Work &&work)
{
    const auto start = std::chrono::steady_clock::now();
    std::forward<Work>(work)();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace korvel::bench
