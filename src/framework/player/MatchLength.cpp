/*
 * Turns the match length into seconds: 3 minutes give 180.
 */
#include "framework/player/MatchLength.h"

Seconds MatchLength::SecondsDuration() {
    return (Exists() ? Current().minutesDuration : DefaultMinutes) * 60;
}
