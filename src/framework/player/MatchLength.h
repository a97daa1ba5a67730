#pragma once

#include "engine/Ambient.h"
#include "engine/Basics.h"

/// How long a multiplayer match lasts. The multiplayer finder derives from this; without the finder a match
/// lasts the default three minutes.
class MatchLength : public Ambient<MatchLength> {
public:
    static constexpr double DefaultMinutes = 3;

    static Seconds SecondsDuration();

protected:
    double minutesDuration = DefaultMinutes;
};
