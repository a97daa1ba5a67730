/*
 * Times the generation of a NumbersSum puzzle at each difficulty, with one generator reused by all
 * iterations of a run.
 */
#include "Measure.h"
#include "gameplay/numberssum/NumbersSumGeneration.h"

namespace {

void GenerateNumbersSum(benchmark::State& state, PuzzleDifficulty difficulty) {
    const NumbersSumGeneration generator;
    Measure(state, [&] { benchmark::DoNotOptimize(generator.GeneratePuzzle(difficulty)); });
}

// The constant exists for its initializer, which has to register the benchmarks before main runs
// them.
const bool registered = [] {
    for (PuzzleDifficulty difficulty : AllValuesOf<PuzzleDifficulty>()) {
        const QString name = "Generate/NumbersSum/" + NameOf(difficulty);
        benchmark::RegisterBenchmark(qPrintable(name), GenerateNumbersSum, difficulty)
            ->UseManualTime()
            ->Iterations(1000);
    }
    return true;
}();

} // namespace
