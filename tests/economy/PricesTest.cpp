/*
 * Checks coin arithmetic from the plain functions up to the label on screen. The first three tests
 * call price reduction, table lookup and number shortening directly, with no game running. The
 * last one starts the game with a set balance, pays coins into the wallet and reads the text of
 * the label while it counts.
 */
#include "economy/CoinsButton.h"
#include "economy/CoinsWallet.h"
#include "economy/Prices.h"
#include "support/GameTest.h"

namespace {

using enum PuzzleCategory;
using enum PuzzleDifficulty;

TEST(Prices, HalfIsTakenOffAndAHalfCoinGoesToTheEvenNumber) {
    // The odd prices fix the rounding rule: 37.5 becomes 38 and 17.5 becomes 18, but 12.5 becomes
    // 12 and 0.5 becomes 0. Rounding halves up would give 13 and 1.
    const QList<std::pair<int, int>> prices{{75, 38}, {100, 50}, {50, 25}, {25, 12}, {35, 18}, {1, 0}};
    for (const auto& [base, reduced] : prices) EXPECT_EQ(ReducedPrice(base, 50), reduced) << base;
    EXPECT_EQ(ReducedPrice(75, 0), 75);
}

TEST(Prices, OnlyTheFirstEntryThatListsACategoryCountsAndThenTheDefaults) {
    const AmountTable table{
        .defaultValue = 75,
        .customAmounts = {{.availableCategories = {Sticks}, .difficultyPrices = {{{Easy}, 10}}},
                          {.availableCategories = {Sticks, CrossMath},
                           .difficultyPrices = {{{Easy, Hard}, 20}}}},
        .defaultAmounts = {.difficultyPrices = {{{Hard, Expert}, 30}}}};
    EXPECT_EQ(table.AmountFor(Sticks, Easy), 10);
    // Sticks stops at the first entry, which has no Hard, so the answer comes from defaultAmounts
    // (30) and not from the second entry (20).
    EXPECT_EQ(table.AmountFor(Sticks, Hard), 30) << "the later entry is never asked";
    EXPECT_EQ(table.AmountFor(CrossMath, Hard), 20);
    // Neither the entry for CrossMath nor defaultAmounts has Medium, which leaves defaultValue.
    EXPECT_EQ(table.AmountFor(CrossMath, Medium), 75);
    EXPECT_EQ(table.AmountFor(Series, Expert), 30);
}

TEST(CoinsButton, ABalanceOfAThousandOrMoreIsShortenedToOneDecimal) {
    const QLocale previous;
    // The expected texts have a decimal point, so the locale is fixed here and put back at the end
    // for the tests that follow.
    QLocale::setDefault(QLocale::English);
    // 999'999 shows that the unit is chosen before rounding: 999.999 thousand rounds to 1000.0 and
    // keeps its k.
    const QList<std::pair<int, QString>> forms{{999, "999"},        {1000, "1.0k"},
                                               {1500, "1.5k"},      {999'999, "1000.0k"},
                                               {1'000'000, "1.0M"}, {2'500'000, "2.5M"}};
    for (const auto& [balance, text] : forms) EXPECT_EQ(CoinsButton::FormatLargeNumber(balance), text);
    QLocale::setDefault(previous);
}

using Coins = Journey;

TEST_F(Coins, ADisplayCountsToTheLatestBalanceAndAShortFormIsNotCountedOver) {
    game.RestartWithCoins(100);
    CoinsWallet::Instance().AddCoins(5);
    game.Wait(0.1);
    CoinsWallet::Instance().AddCoins(5);
    game.Wait(0.1);
    // 0.2 seconds after the first payment the label is still on its way, so the second payment
    // neither ends the count nor makes it jump.
    EXPECT_LT(game.TextOf("coins").toInt(), 110);
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("coins"), "110");

    game.RestartWithCoins(990);
    CoinsWallet::Instance().AddCoins(5);
    game.Wait(0.1);
    CoinsWallet::Instance().AddCoins(10);
    // 990 + 5 + 10 is 1005, which has a short form. It shows with no wait, and the count towards
    // 995 that was running must not write over it later.
    EXPECT_EQ(game.TextOf("coins"), "1.0k");
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("coins"), "1.0k");
}

} // namespace
