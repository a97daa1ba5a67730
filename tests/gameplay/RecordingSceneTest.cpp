/*
 * Runs a scene that plays a fixed list of puzzles against a countdown, with a score and an end
 * card, and checks what it shows at each stage. The fixture boots straight into the scene and can
 * solve the first board, CrossMath, to get to the second, Sticks. The tests then read the score,
 * the equation and the overlays by object name. The last test needs no game and checks the list of
 * puzzles itself.
 */
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>

#include "engine/FrameLoop.h"
#include "gameplay/EquationUtils.h"
#include "gameplay/crossmath/CrossMathPocket.h"
#include "gameplay/recording/RecordingPlayPage.h"
#include "gameplay/sticks/SticksPuzzleSo.h"
#include "support/CrossMathPlayer.h"
#include "support/GameTest.h"
#include "support/SticksPlayer.h"

namespace {

const QColor Blue(0, 186, 255);
const QColor Red("#D92D20");

/// Sticks of the first matchstick puzzle, 3+3=8: the top of the first 3 laid on the second makes z+9=8.
constexpr StickMove NoSymbol{{0, 0}, {2, 2}};
/// And the second 3 made a 5: 3+5=8.
constexpr StickMove Solving{{2, 1}, {2, 2}};

/// Every file of the data folder, with its size and time, so that a write of any kind shows.
QStringList FolderContents(const QString& path) {
    QStringList contents;
    QDirIterator files(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file = files.nextFileInfo();
        contents += file.filePath() + " " + QString::number(file.size()) + " " +
                    file.lastModified().toString(Qt::ISODateWithMs);
    }
    // The iterator promises no order, so the entries are sorted to make two lists comparable.
    contents.sort();
    return contents;
}

class RecordingScene : public GameTest {
protected:
    void Open() { OpenIn(game); }

    // Static and handed the game, so that a test can open the scene in a game of its own with
    // another screen.
    static void OpenIn(TestGame& game) {
        game.Boot("RecordingScene");
        game.Wait(TestGame::ReactionTime);
    }

    QString Time() const {
        return QString(game.TextOf("recordingTimer")).remove(QRegularExpression("<[^>]*>"));
    }
    QColor ScoreColor() const { return game.Find("brainPoints")->property("color").value<QColor>(); }

    // Chooses the blank first and then the first pocket tile of that value. Throws when there is
    // none, so that the test stops right there.
    void Tap(QPoint slot, int value) {
        game.Tap(SlotAt(slot));
        for (const CrossMathCell* tile : PocketTiles()) {
            if (tile->Data().Value() == value) return game.Tap(tile);
        }
        throw std::runtime_error("No such tile in the pocket");
    }

    void SolveFirstPuzzle() {
        SolveCrossMath(game);
        // Both boards are asked about, so that the next step does not start while the old one is
        // still on show.
        game.WaitUntil([this] { return game.IsShown("sticksBoard") && !game.IsShown("crossMathBoard"); });
        game.Wait(TestGame::ReactionTime);
    }
};

} // namespace

TEST_F(RecordingScene, ChoosesItsFramingByTheShapeOfTheScreen) {
    const QList<std::pair<QSize, QString>> framings{
        {{1080, 1920}, "portraitCanvas"}, {{1080, 1080}, "squareCanvas"}, {{1920, 1080}, "landscapeCanvas"}};
    for (const auto& [screen, canvas] : framings) {
        // A fresh game for each screen, which hides the fixture's member of the same name.
        TestGame game(screen);
        OpenIn(game);
        for (const QString each : {"portraitCanvas", "squareCanvas", "landscapeCanvas"})
            EXPECT_EQ(game.IsShown(each), each == canvas) << each.toStdString() << " on " << screen.width();
        EXPECT_TRUE(game.IsShown("crossMathBoard"));
        EXPECT_EQ(FrameLoop::Current().TargetFrameRate(), 120);
        EXPECT_THAT(game.log.Problems(), IsEmpty());
    }
}

TEST_F(RecordingScene, EveryPlacementInAWholeEquationMovesTheScoreAndItsColourAtSeventy) {
    Open();
    EXPECT_EQ(game.TextOf("brainPoints"), "100");
    EXPECT_EQ(ScoreColor(), Blue);

    // Starting from 70, a true equation gives 70 + 5 = 75 and a false one 75 - 5 = 70, so the
    // colour is seen just above the limit and right on it.
    RecordingPlayPage::Instance().setProperty("iqValue", 70);
    Tap({2, 0}, 3); // 6 + 3 = 9
    game.Wait(1.25);
    EXPECT_EQ(game.TextOf("brainPoints"), "75");
    EXPECT_EQ(ScoreColor(), Blue);

    Tap({0, 2}, 5); // 6 x 5 = 12
    game.Wait(1.25);
    EXPECT_EQ(game.TextOf("brainPoints"), "70");
    EXPECT_EQ(ScoreColor(), Red);
}

TEST_F(RecordingScene, PlaysItsListThroughAndSavesAndReportsNothing) {
    // Taken before the scene opens, so that anything written at its start shows too.
    const QStringList before = FolderContents(game.folder.path());
    Open();
    SolveFirstPuzzle();
    // Four true lines and the win.
    EXPECT_EQ(game.TextOf("brainPoints"), "125");

    MoveStick(game, Solving);
    game.WaitUntil([this] { return game.IsShown("crossMathBoard") && !game.IsShown("sticksBoard"); });
    game.Wait(TestGame::ReactionTime);
    EXPECT_EQ(game.TextOf("brainPoints"), "130");
    EXPECT_EQ(PocketTiles().size(), 5);

    game.Tap("hintButton");
    // Quitting comes before the comparison, since a save on the way out would count as a write.
    game.Quit();
    EXPECT_EQ(FolderContents(game.folder.path()), before);
    EXPECT_THAT(game.services.reports.events, IsEmpty());
}

TEST_F(RecordingScene, AFullBoardTakesNoTileBackAndIsWonOnce) {
    Open();
    QList<CrossMathCell*> tiles = PocketTiles();
    CrossMathCell* last = tiles.takeLast();
    const QPoint place = last->Data().CorrectIndex();
    for (const CrossMathCell* tile : tiles) DragTile(game, tile, tile->Data().CorrectIndex());
    game.Tap(SlotAt(place));
    game.QuickTap(last);
    // The tapped tile flies to its blank, and the margin lets it land before it is gripped again.
    game.Wait(CrossMathCell::FlightTime + 0.05);

    // Off the board and straight back onto the same blank, well before the win is staged.
    const QPointF finger = TestGame::CenterOf(last);
    game.Press(finger);
    // The finger aims off by the tile's own distance from it, so that the tile's centre, and not
    // the finger, ends on the blank.
    game.MoveTo(TestGame::CenterOf(SlotAt(place)) - (TestGame::CenterOf(last) - finger));
    game.Release();
    game.Wait(3);
    // The same score as for a plain solve: putting the tile back earned nothing more.
    EXPECT_EQ(game.TextOf("brainPoints"), "125");
    ASSERT_TRUE(game.IsShown("sticksBoard"));
    EXPECT_EQ(SticksEquation(game), "3+3=8") << "the first Sticks puzzle of the clip";
}

TEST_F(RecordingScene, SticksThatSpellNothingStageALossThatTheResetTakesBackOnce) {
    Open();
    SolveFirstPuzzle();

    MoveStick(game, NoSymbol);
    EXPECT_EQ(SticksEquation(game), "z+9=8");
    game.Wait(0.5);
    EXPECT_TRUE(game.IsShown("failOverlay"));
    // The loss costs five, 125 - 5 = 120, and the first reset gives them back.
    EXPECT_EQ(game.TextOf("brainPoints"), "120");
    game.Wait(2);
    EXPECT_FALSE(game.IsShown("failOverlay"));

    game.Tap("resetButton");
    game.Wait(1.25);
    EXPECT_EQ(SticksEquation(game), "3+3=8");
    EXPECT_EQ(game.TextOf("brainPoints"), "125");

    MoveStick(game, NoSymbol);
    game.Wait(TestGame::ReactionTime);
    game.Tap("resetButton");
    game.Wait(1.25);
    // The reset is used up by now, so neither the sticks nor the score go back.
    EXPECT_EQ(SticksEquation(game), "z+9=8");
    EXPECT_EQ(game.TextOf("brainPoints"), "120");
}

TEST_F(RecordingScene, TheEndCardFadesInOnceAtFourSecondsAndTheCountDownStopsAtZero) {
    Open();
    EXPECT_EQ(Time(), "00:30");
    // From 00:30 it takes some 26 seconds to get here, so the wait is given a limit of 30.
    game.WaitUntil([this] { return Time() == "00:04"; }, 30);
    EXPECT_FALSE(game.IsShown("endCard"));
    game.Wait(0.75);
    EXPECT_TRUE(game.IsShown("endCard"));
    EXPECT_EQ(Time(), "00:04");

    game.Wait(1);
    const QQuickItem* endCard = game.Find("endCard");
    EXPECT_EQ(endCard->opacity(), 1);
    // A fade that started over would show as a lower opacity in the second look.
    game.Wait(1);
    EXPECT_EQ(endCard->opacity(), 1);

    // Longer than the seconds that are left, so that a count below zero would show.
    game.Wait(10);
    EXPECT_EQ(Time(), "00:00");
}

TEST(RecordingPuzzles, AreTrueEquationsEvery) {
    QFile list(":/levels/RecordingClip.json");
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    // CrossMath records refuse a false solution as they are read.
    const auto puzzles = Json::Decode<QList<PuzzlePtr>>(QJsonDocument::fromJson(list.readAll()).array());
    EXPECT_GE(puzzles.size(), 4);
    for (const PuzzlePtr& puzzle : puzzles) {
        const auto* sticks = dynamic_cast<const SticksPuzzleSo*>(puzzle.get());
        if (!sticks) continue;
        EXPECT_FALSE(EquationUtils::IsEquationValid(sticks->SticksEquation()));
        for (const QString& solution : sticks->PossibleSolutions())
            EXPECT_TRUE(EquationUtils::IsEquationValid(solution)) << solution.toStdString();
    }
}
