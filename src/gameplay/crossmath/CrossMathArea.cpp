#include "gameplay/crossmath/CrossMathArea.h"

#include "engine/Tweens.h"
#include "framework/AnimationData.h"

namespace {

constexpr Seconds PopulationDelay = AnimationData::Navigation::EntryDuration + 0.1;

} // namespace

void CrossMathArea::Initialise(std::shared_ptr<CrossMathPuzzleSo> newPuzzle, ICrossMathManager& newManager) {
    Reset();
    puzzle = std::move(newPuzzle);
    manager = &newManager;
    pendingPopulation = Scheduler::Current().After(Timebase::Game, PopulationDelay, this, [this] {
        Populate();
        Tweens::Fade(this, 1, AnimationData::PlayPage::Duration, AnimationData::PlayPage::Ease);
    });
}

void CrossMathArea::Reset() {
    pendingPopulation.Kill();
    Tweens::Kill(this);
    setOpacity(0);
    Clear();
}
