#pragma once

#include <functional>
#include <limits>

using Seconds = double;
using Action = std::function<void()>;

inline constexpr Seconds Forever = std::numeric_limits<Seconds>::infinity();

/// Whether a moment has come, forgiving the rounding that summed frame times carry.
constexpr bool HasReached(Seconds now, Seconds moment) { return now >= moment - 1e-6; }

/// Runs a callback that the caller was free to leave out.
inline void RunIfSet(const Action& action) {
    if (action) action();
}
