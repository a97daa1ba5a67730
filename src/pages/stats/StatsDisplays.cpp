/*
 * Moves a figure to its new value by tween or at once; both ways go through Between and then
 * ValueChanged, which makes the text refresh.
 */
#include "pages/stats/StatsDisplays.h"

#include "engine/Tweens.h"
#include "framework/AnimationData.h"

namespace {

int MinutesOf(Seconds time) { return static_cast<int>(time) / 60 % 60; }

int SecondsOf(Seconds time) { return static_cast<int>(time) % 60; }

} // namespace

void StatsAnimation::Animate(double newValue, bool withAnimation) {
    // Starts from what is showing now, so a change halfway through a count goes on without a jump.
    const auto show = [this, from = currentValue, newValue](double fraction) {
        currentValue = Between(from, newValue, fraction);
        emit ValueChanged();
    };
    Tweens::Kill(this);
    if (withAnimation) {
        Tweens::Value(this, 0, 1, AnimationData::Stats::Duration, AnimationData::Stats::Ease, show);
    } else {
        show(1);
    }
}

QString StatsTimeAnimation::Text() const {
    return format.isEmpty() ? QString()
                            : format.arg(MinutesOf(CurrentValue())).arg(SecondsOf(CurrentValue()));
}

// From 1:50 to 3:10, halfway gives 2 minutes and 30 seconds, hence 150. Whole hours drop out of
// the result: 3725 ends as 125, shown as 2 and 5.
double StatsTimeAnimation::Between(double from, double to, double fraction) const {
    const auto count = [=](auto part) { return std::round(std::lerp(part(from), part(to), fraction)); };
    return count(MinutesOf) * 60 + count(SecondsOf);
}
