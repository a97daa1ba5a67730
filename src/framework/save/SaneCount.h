#pragma once

#include <algorithm>

/// A stored count or duration, brought into a range in which adding to it cannot overflow.
template <class T>
T SaneCount(T stored) {
    return std::clamp<T>(stored, 0, 500'000'000);
}
