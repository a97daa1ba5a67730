#include "Measure.h"
#include "shell/navigation/NavigationManager.h"
#include "support/TestGame.h"

namespace {

/// Covers the page's slide, the board's wait before it is built and its fade.
constexpr Seconds OpeningTime = 1.5;

const QList<PuzzleCategory> GeneratedCategories{PuzzleCategory::CrossMath, PuzzleCategory::NumbersSum,
                                                PuzzleCategory::InteractiveCalculation};
const QList<PuzzleCategory> LevelCategories{PuzzleCategory::Sticks, PuzzleCategory::Calculation,
                                            PuzzleCategory::Series, PuzzleCategory::SpecialPuzzles,
                                            PuzzleCategory::NumericalPatterns};

/// How the puzzle of an opening is chosen: an endless one of a difficulty, or a level; new each time, or the
/// one that was left on the page the time before.
struct Opening {
    PuzzleCategory category;
    std::optional<PuzzleDifficulty> difficulty;
    bool resumed = false;
};

/// The game's own work of opening the play page from Home, drawing left out: the longest of its frames, from
/// the one that activates the page and loads, generates or resumes the puzzle to the last of the board's
/// fade. A player sees every one of them.
void OpenPlay(benchmark::State& state, Opening opening) {
    TestGame game;
    game.Launch();
    NavigationManager& navigation = NavigationManager::Instance();
    GameManager& selection = GameManager::Instance();
    int iteration = 0;
    const auto prepare = [&] {
        if (game.CurrentPage() != PageName::Home) navigation.MoveTo(PageName::Home);
        game.WaitUntil([&] { return !navigation.IsAnimating(); });
        if (opening.difficulty) {
            selection.UpdateSelection(GamePlayType::Endless, opening.category, opening.difficulty);
            if (!opening.resumed) selection.RemovePuzzleFromStorage(GamePlayType::Endless);
        } else {
            selection.UpdateSelection(GamePlayType::Level, opening.category);
            // The page resumes a level only when it is the one that it holds.
            selection.SetCustomPuzzleIndex(opening.resumed ? 0 : iteration % 2);
        }
        ++iteration;
    };
    double longest = 0;
    const auto timed = [&](const Action& frame) {
        QElapsedTimer timer;
        timer.start();
        frame();
        longest = std::max(longest, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    };
    const auto open = [&] {
        longest = 0;
        const Seconds end = game.clock.Elapsed() + OpeningTime;
        timed([&] {
            navigation.MoveTo(PageName::Play);
            game.StepFrame();
        });
        while (game.clock.IsAlarmSet() && game.clock.Elapsed() < end) timed([&] { game.StepFrame(); });
    };

    // What is resumed was played before.
    if (opening.resumed) {
        prepare();
        open();
    }
    std::vector<double> milliseconds;
    for (auto _ : state) {
        prepare();
        open();
        milliseconds.push_back(longest);
        state.SetIterationTime(longest / 1000);
    }
    ReportP99(state, std::move(milliseconds));
}

void Register(const Opening& opening) {
    QString name = "OpenPage/Play/" + NameOf(opening.category) + "/" +
                   (opening.difficulty ? NameOf(*opening.difficulty) : QString("Level"));
    if (opening.resumed) name += "/Resumed";
    benchmark::RegisterBenchmark(qPrintable(name), OpenPlay, opening)->UseManualTime()->Iterations(30);
}

[[maybe_unused]] const bool registered = [] {
    for (bool resumed : {false, true}) {
        for (PuzzleCategory category : GeneratedCategories) {
            for (PuzzleDifficulty difficulty : AllValuesOf<PuzzleDifficulty>()) {
                Register({category, difficulty, resumed});
            }
        }
        for (PuzzleCategory category : LevelCategories) Register({category, {}, resumed});
    }
    return true;
}();

} // namespace
