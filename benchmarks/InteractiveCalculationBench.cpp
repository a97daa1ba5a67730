/*
 * Times the generation of an interactive puzzle, with one benchmark registered for each difficulty
 * during static initialization.
 */
#include "Measure.h"
#include "engine/SharedRandom.h"
#include "gameplay/interactive/InteractiveGenerator.h"

namespace {

void Generate(benchmark::State& state, PuzzleDifficulty difficulty) {
    const auto config = InteractivePuzzleGenerationSo::ConfigByDifficulty(difficulty).value();
    SharedRandom::Seed(1);
    Measure(state, [&] {
        // A generation without a result turns the run into an error, so that the time of a failed
        // attempt is not reported as that of a puzzle.
        if (!InteractiveGenerator::Generate(config)) state.SkipWithError("No puzzle");
    });
}

const bool registered = [] {
    for (PuzzleDifficulty difficulty : AllValuesOf<PuzzleDifficulty>()) {
        const QString name = "Generate/InteractiveCalculation/" + NameOf(difficulty);
        benchmark::RegisterBenchmark(qPrintable(name), Generate, difficulty)
            ->UseManualTime()
            ->Iterations(2000);
    }
    return true;
}();

} // namespace
