#include "gameplay/crossmath/CrossMathArea.h"

#include "engine/Tweens.h"
#include "framework/AnimationData.h"

namespace {

constexpr Seconds PopulationDelay = AnimationData::Navigation::EntryDuration + 0.1;
/// The frames of the page's slide at 60 Hz, over which the items are made.
constexpr int FramesAhead = static_cast<int>(AnimationData::Navigation::EntryDuration * 60);

} // namespace

void CrossMathArea::Initialise(std::shared_ptr<CrossMathPuzzleSo> newPuzzle, ICrossMathManager& newManager) {
    Reset();
    puzzle = std::move(newPuzzle);
    manager = &newManager;
    stock.MakeAhead(ItemsNeeded(), FramesAhead);
    pendingPopulation = Scheduler::Current().After(Timebase::Game, PopulationDelay, this, [this] {
        stock.StopMaking();
        Populate();
        // Tiles go from the pocket to the board, so the board's share of them would grow with each puzzle.
        stock.Empty();
        Tweens::Fade(this, 1, AnimationData::PlayPage::Duration, AnimationData::PlayPage::Ease);
    });
}

void CrossMathArea::Reset() {
    pendingPopulation.Kill();
    stock.StopMaking();
    Tweens::Kill(this);
    setOpacity(0);
    Clear();
}
