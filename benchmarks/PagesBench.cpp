#include "Measure.h"
#include "shell/navigation/NavigationManager.h"
#include "support/TestGame.h"

namespace {

/// The game's own work of opening a page: its activation and its first frame, drawing left out. Each time
/// from Home, with the selection that leads there: a CrossMath puzzle, whose tutorial and board are the
/// largest.
void OpenPage(benchmark::State& state, PageName page) {
    TestGame game;
    game.Launch();
    GameManager::Instance().UpdateSelection(GamePlayType::Endless, PuzzleCategory::CrossMath,
                                            PuzzleDifficulty::Expert);
    NavigationManager& navigation = NavigationManager::Instance();
    const auto rest = [&] { game.WaitUntil([&] { return !navigation.IsAnimating(); }); };
    // The page timed last is still sliding in; it comes to rest before the way back begins.
    const auto backHome = [&] {
        rest();
        if (game.CurrentPage() != PageName::Home) navigation.MoveTo(PageName::Home);
        rest();
    };
    Measure(
        state,
        [&] {
            navigation.MoveTo(page);
            game.StepFrame();
        },
        backHome);
}

[[maybe_unused]] const bool registered = [] {
    for (PageName page : AllValuesOf<PageName>()) {
        // The play page has rows of its own, one for each kind of puzzle.
        if (page == PageName::Welcome || page == PageName::Home || page == PageName::Play) continue;
        benchmark::RegisterBenchmark(("OpenPage/" + NameOf(page)).toStdString().c_str(),
                                     [page](benchmark::State& state) { OpenPage(state, page); })
            ->UseManualTime()
            ->Iterations(30);
    }
    return true;
}();

} // namespace
