/*
 * Times two costs of the shell: saving a coin count, and stepping the game's frames while pages
 * slide.
 */
#include "Measure.h"
#include "framework/save/Saves.h"
#include "shell/navigation/NavigationManager.h"
#include "support/TestGame.h"

namespace {

void SaveCoins(benchmark::State& state) {
    const TestGame game;
    int coins = 0;
    // The count rises with each save, so no iteration writes the same value as the one before.
    Measure(state,
            [&] { Saves::Save(SavingData::ShopData::FileName, SavingData::ShopData::CoinsKey, ++coins); });
}
BENCHMARK(SaveCoins)->Name("Save/Coins")->UseManualTime()->Iterations(500);

void PageSlide(benchmark::State& state) {
    TestGame game;
    game.Launch();
    int slides = 0;
    // Runs untimed ahead of each frame. It starts a new slide only once the last has ended, which
    // keeps the cost of MoveTo itself out of the measured times.
    const auto keepSliding = [&] {
        if (NavigationManager::Instance().IsAnimating()) return;
        NavigationManager::Instance().MoveTo(game.CurrentPage() == PageName::Home ? PageName::Settings
                                                                                  : PageName::Home);
        ++slides;
    };
    Measure(
        state, [&] { game.StepFrame(); }, keepSliding);
    // Shows that the frames measured were those of slides, not of a page at rest.
    state.counters["slides"] = slides;
}
BENCHMARK(PageSlide)->Name("Frame/PageSlide")->UseManualTime()->Iterations(2000);

} // namespace
