/*
 * Times two kinds of CrossMath work: generating a puzzle at four difficulties, which needs no
 * running game, and the frames of a tile drag, which needs a launched one.
 */
#include "Measure.h"
#include "engine/SharedRandom.h"
#include "gameplay/crossmath/CrossMathGenerator.h"
#include "support/CrossMathPlayer.h"

namespace {

template <PuzzleDifficulty difficulty>
void Generate(benchmark::State& state) {
    const auto designed = CrossMathGenerationSo::Designed();
    // Seeded once, ahead of the timed loop: the iterations go on through one fixed random sequence
    // instead of starting it again each time.
    SharedRandom::Seed(1);
    Measure(state,
            [&] { benchmark::DoNotOptimize(CrossMathGenerator::GeneratePuzzle(designed, difficulty)); });
}
BENCHMARK(Generate<PuzzleDifficulty::Easy>)
    ->Name("Generate/CrossMath/Easy")
    ->UseManualTime()
    ->Iterations(1000);
BENCHMARK(Generate<PuzzleDifficulty::Medium>)
    ->Name("Generate/CrossMath/Medium")
    ->UseManualTime()
    ->Iterations(1000);
BENCHMARK(Generate<PuzzleDifficulty::Hard>)
    ->Name("Generate/CrossMath/Hard")
    ->UseManualTime()
    ->Iterations(1000);
BENCHMARK(Generate<PuzzleDifficulty::Expert>)
    ->Name("Generate/CrossMath/Expert")
    ->UseManualTime()
    ->Iterations(1000);

void TileDrag(benchmark::State& state) {
    TestGame game;
    game.Launch();
    game.StartEndless(PuzzleCategory::CrossMath, PuzzleDifficulty::Expert);
    game.Press(game.CenterOf(PocketTiles().first()));

    const QPointF middle = game.CenterOf("crossMathBoard");
    double phase = 0;
    Measure(state, [&] {
        phase += 0.02;
        // The frequencies 3 and 2 draw a closed curve that stays within 600 units sideways and 700
        // up or down of the board's middle. It repeats once the phase passes 2π, after about 314
        // steps of 0.02.
        game.MoveTo(middle + QPointF(600 * std::sin(3 * phase), 700 * std::sin(2 * phase)));
        game.Wait(1.0 / 60);
    });
}
BENCHMARK(TileDrag)->Name("Frame/TileDrag")->UseManualTime()->Iterations(2000);

} // namespace
