#pragma once

#include "engine/Basics.h"

/// How long a multiplayer match lasts. The multiplayer finder derives from this.
struct MatchLength {
    static constexpr Seconds SecondsDuration = 180;
};
