/*
 * Plays the puzzles that are answered by typing a number, and checks the drawn entries, the
 * keyboard, the reaction to right and wrong answers, and the help that is sold for coins. Expected
 * entries are built from the current level's data and the player's look, so most tests hold
 * whichever level is loaded. Several tests act while keys slide or pictures fade, to show that an
 * interrupted animation leaves the page in order.
 */
#include "engine/Picture.h"
#include "framework/GlobalEvents.h"
#include "framework/player/GameOptions.h"
#include "gameplay/numerical/NumericalPuzzleSo.h"
#include "support/GameTest.h"
#include "support/NumericalPlayer.h"

namespace {

using testing::Contains;

class Numerical : public Journey {
protected:
    static const NumericalPuzzleSo& Level() { return TestGame::Puzzle<NumericalPuzzleSo>(); }

    static QStringList EntriesInTheDefaultLook() {
        // Works on a copy, because replaceInStrings changes the list it is called on. The slashes
        // have to go first: the closing colour tag put in with the question mark has a slash of
        // its own, which would otherwise become a division sign.
        return QStringList(Level().NumericalEntries())
            .replaceInStrings("/", GameOptions::DivisionSign())
            .replaceInStrings("?", "<color=#00BAFF>?</color>");
    }

    bool IsKeyboardAtRest() const {
        return game.TextOf("answer").isEmpty() && game.IsShown("answerPlaceholder") &&
               !game.IsShown("checkKey") && !game.IsShown("deleteKey");
    }
};

TEST_F(Numerical, TheRightAnswerWinsALevelOfEachCategory) {
    game.RestartWithoutRewardPopups();
    for (PuzzleCategory category : NumericalCategories) {
        game.StartLevel(category);
        EXPECT_EQ(ShownEntries(game), EntriesInTheDefaultLook());
        SolveNumerical(game);
        ASSERT_EQ(game.CurrentPage(), PageName::Win);
        game.CollectWinCoins();
        game.Tap("homeButton");
        EXPECT_EQ(GameManager::Instance().SolvedPuzzlesByCategory(category), 1);
    }
}

TEST_F(Numerical, TheKeyboardTakesFourDigitsAndForgetsThemOnDeleteAndOnLeaving) {
    game.StartLevel(PuzzleCategory::Series);
    EXPECT_TRUE(IsKeyboardAtRest());
    // The answer holds four digits, so the final 5 is dropped. A single tap on delete then clears
    // all four, not just the last.
    TypeAnswer(game, "10345");
    EXPECT_EQ(game.TextOf("answer"), "1034");
    EXPECT_FALSE(game.IsShown("answerPlaceholder"));
    game.Tap("deleteKey");
    EXPECT_TRUE(IsKeyboardAtRest());

    TypeAnswer(game, "6789");
    EXPECT_EQ(game.TextOf("answer"), "6789");
    game.Tap("backArrow");
    game.Tap("playButton");
    EXPECT_TRUE(IsKeyboardAtRest());
    EXPECT_EQ(ShownEntries(game), EntriesInTheDefaultLook());
}

TEST_F(Numerical, SlidingKeysDoNothingButDigitsAreAlwaysTaken) {
    game.StartLevel(PuzzleCategory::Series);
    game.QuickTap("key1");
    game.Wait(0.1);
    // Both keys have only begun to slide in. Had delete been taken, the answer would end as 2
    // instead of 12, and had check been taken, the 1 would have been judged.
    game.QuickTap("deleteKey");
    game.QuickTap("checkKey");
    TypeAnswer(game, "2");
    EXPECT_EQ(game.TextOf("answer"), "12");

    // The keys that were on their way out must come back and stay.
    game.QuickTap("deleteKey");
    game.Wait(0.1);
    SolveNumerical(game);
    EXPECT_EQ(game.CurrentPage(), PageName::Win);
}

TEST_F(Numerical, AWrongAnswerIsReportedAndClearedAndPlayGoesOn) {
    int mistakes = 0;
    QObject listener;
    GlobalEvents::GamePlay::OnMistakeConfirmed.Subscribe(&listener, [&] { ++mistakes; });

    game.StartLevel(PuzzleCategory::Calculation);
    TypeAnswer(game, "9999");
    game.QuickTap("checkKey");
    EXPECT_EQ(game.Find("mistake")->opacity(), 1);
    game.Wait(2);
    EXPECT_EQ(game.Find("mistake")->opacity(), 0);
    EXPECT_TRUE(IsKeyboardAtRest());

    SolveNumerical(game);
    EXPECT_EQ(game.CurrentPage(), PageName::Win);
    // The 9999 counts once, and the right answer that follows must not raise the event again.
    EXPECT_EQ(mistakes, 1);
}

TEST_F(Numerical, AReplayedLevelFadesIntoTheNextAlsoWhenThePageIsLeftMeanwhile) {
    game.RestartAtLevel(PuzzleCategory::NumericalPatterns, 5);
    game.StartLevel(PuzzleCategory::NumericalPatterns);
    game.Tap("levelButton");
    game.Tap("level1");
    const QStringList first = ShownEntries(game);

    // The answer is typed and checked separately so that the test can look in 0.2 after the check,
    // while the old entries are still drawn. A replayed level then goes straight on to the next
    // one.
    TypeAnswer(game, Level().PossibleSolutions().first());
    game.QuickTap("checkKey");
    game.Wait(0.2);
    EXPECT_EQ(ShownEntries(game), first);
    game.Wait(1);
    EXPECT_EQ(GameManager::Instance().PuzzleIndex(), 1);
    EXPECT_EQ(ShownEntries(game), EntriesInTheDefaultLook());
    EXPECT_EQ(game.Find("pictures")->opacity(), 1);
    EXPECT_TRUE(IsKeyboardAtRest());

    TypeAnswer(game, Level().PossibleSolutions().first());
    game.QuickTap("checkKey");
    game.Wait(0.2);
    // Leaves in the middle of the fade. The next category must neither start with half transparent
    // pictures nor show entries of the level left behind.
    game.Tap("backArrow");
    game.StartLevel(PuzzleCategory::Series);
    EXPECT_EQ(ShownEntries(game), EntriesInTheDefaultLook());
    EXPECT_EQ(game.Find("pictures")->opacity(), 1);
}

TEST_F(Numerical, PicturesShowThePlayersDivisionSignAndColour) {
    constexpr int LevelWithADivision = 18;
    game.RestartAtLevel(PuzzleCategory::Calculation, LevelWithADivision);
    GameOptions::Current().UpdateDivisionSign(":");
    game.OpenFromMenu("menuColors");
    game.Tap("swatchCoral");
    game.Tap("backArrow");

    game.ShowCard(PuzzleCategory::Calculation);
    EXPECT_THAT(ShownEntries(game), Contains("6 Δ 2 = <color=#FF7A66>?</color>"));
    game.Tap("playButton");
    // The level's division is drawn with the chosen colon. The card's sample has no division, so
    // there the chosen colour is all that shows.
    EXPECT_THAT(ShownEntries(game), ElementsAre("48 : <color=#FF7A66>?</color> + 7 = 13"));
}

TEST_F(Numerical, ACardsPictureIsPaintedWithNoMorePixelsThanItIsShownSmallWith) {
    game.ShowCard(PuzzleCategory::NumericalPatterns);
    QQuickItem* item = game.Find("entry");
    while (item && !qobject_cast<Drawing*>(item)) item = item->parentItem();
    ASSERT_TRUE(item);
    const auto* wheel = static_cast<Drawing*>(item);
    Picture fullSize(Scene::Root());
    // With the same size but no scaling, this picture gives the texture width to compare with:
    // 0.68 of it is expected, give or take 2. The check for more than zero keeps two empty
    // textures from passing.
    fullSize.setSize(wheel->size());
    // The sample shows its figure at 0.68 of its size.
    EXPECT_NEAR(wheel->TextureSize().width(), fullSize.TextureSize().width() * 0.68, 2);
    EXPECT_GT(wheel->TextureSize().width(), 0);
}

TEST_F(Numerical, TheSolutionIsSoldOnlyAfterTheHintAndBothStayBoughtForThatLevel) {
    const auto read = [this](const QString& offer) {
        game.Tap(offer);
        const QString explanation = game.TextOf("explanation");
        game.Tap("helpBack");
        return explanation;
    };
    // Serves both visits. The first buys hint and solution for 250 - 162 = 88 coins, and the
    // second, after the game was killed and launched again, reads them for nothing, so 162 is
    // right both times. The hint comes first because the solution is locked until then.
    const auto buyOrReadBoth = [&] {
        EXPECT_EQ(read("hintOffer"), Level().HintExplained());
        EXPECT_EQ(read("solutionOffer"), Level().SolutionExplained());
        game.Tap("closePopup");
        EXPECT_EQ(game.TextOf("coins"), "162");
    };

    game.StartLevel(PuzzleCategory::Series);
    game.Tap("helpButton");
    game.Tap("solutionOffer");
    EXPECT_EQ(game.TextOf("toastTitle"), qtTrId("alert.hintLocked"));
    EXPECT_FALSE(game.IsShown("explanation"));
    EXPECT_EQ(game.TextOf("coins"), "250");
    game.Wait(3);
    buyOrReadBoth();

    game.Kill();
    game.Launch();
    game.StartLevel(PuzzleCategory::Series);
    game.Tap("helpButton");
    buyOrReadBoth();

    game.Tap("skipButton");
    game.Tap("confirmSkip");
    game.Wait(3);
    game.Tap("newGameButton");
    EXPECT_EQ(GameManager::Instance().PuzzleIndex(), 1);
    // A purchase belongs to one level, so the next one has to start with both still locked.
    EXPECT_FALSE(Level().IsHintUnlocked() || Level().IsSolutionUnlocked());
}

TEST_F(Numerical, AHintThatCannotBePaidClosesTheHelpAndOffersCoins) {
    game.RestartWithCoins(10);
    game.StartLevel(PuzzleCategory::Series);
    game.Tap("helpButton");
    game.Tap("hintOffer");
    // The coin offer takes the place of the help instead of lying on top of it. Nothing is
    // charged, so the 10 coins stay.
    EXPECT_FALSE(game.IsOpen(Popup::NeedHelp));
    EXPECT_TRUE(game.IsOpen(Popup::GetMoreCoins));
    EXPECT_EQ(game.TextOf("coins"), "10");
    EXPECT_FALSE(Level().IsHintUnlocked());
}

} // namespace
