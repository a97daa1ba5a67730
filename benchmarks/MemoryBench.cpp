#include <benchmark/benchmark.h>

#include <QFile>
#include <QRegularExpression>

#include "support/NumbersSumPlayer.h"
#include "support/TestGame.h"

namespace {

/// The memory that the process holds now, in megabytes.
double ResidentMegabytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const QRegularExpressionMatch match = QRegularExpression(R"(VmRSS:\s+(\d+) kB)").match(status.readAll());
    return match.captured(1).toDouble() / 1024;
}

/// Plays puzzle after puzzle, as a long session would, and reports how much the memory grew between the
/// 20th and the 200th.
void PuzzleAfterPuzzle(benchmark::State& state) {
    for (auto _ : state) {
        TestGame game;
        game.Launch();
        game.RestartWithoutRewardPopups();
        game.StartEndless(PuzzleCategory::NumbersSum, PuzzleDifficulty::Easy);
        double at20 = 0;
        for (int solved = 1; solved <= 200; ++solved) {
            SolveNumbersSum(game);
            game.CollectWinCoins();
            game.Tap("newGameButton");
            game.Tap("pickEasy");
            if (solved == 20) at20 = ResidentMegabytes();
        }
        const double at200 = ResidentMegabytes();
        state.counters["rss20_mb"] = at20;
        state.counters["rss200_mb"] = at200;
        state.counters["growth_pct"] = 100 * (at200 - at20) / at20;
    }
}
BENCHMARK(PuzzleAfterPuzzle)->Name("Memory/200Puzzles")->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
