/*
 * Checks the matchstick levels against a solver of its own. Solutions tries the digits or signs
 * that fit each place and keeps count of the sticks taken and put down, so a level's listed
 * solutions, move count and explanation can be compared with what can truly be reached. Further
 * tests look at the levels as a set, at their order and layout, and at damaged records, which must
 * be refused.
 */
#include <QRegularExpression>
#include <QSet>
#include <bit>

#include "framework/puzzle/LevelAssets.h"
#include "gameplay/EquationUtils.h"
#include "gameplay/sticks/SticksPuzzleSo.h"
#include "support/GameTest.h"

namespace {

using testing::UnorderedElementsAreArray;

/// The solver's own alphabet: the usual segments a to g of a digit display, and two bits more for a sign.
const QMap<QChar, unsigned> Segments{{'0', 0x3F}, {'1', 0x06}, {'2', 0x5B},  {'3', 0x4F},
                                     {'4', 0x66}, {'5', 0x6D}, {'6', 0x7D},  {'7', 0x07},
                                     {'8', 0x7F}, {'9', 0x6F}, {'-', 0x100}, {'+', 0x300}};

/// The true equations that come of taking away and putting down exactly so many sticks, from `index` on.
QStringList Solutions(QString equation, int toTake, int toPut, qsizetype index = 0) {
    if (toTake < 0 || toPut < 0) return {};
    if (index == equation.size()) {
        // A budget that is not used up means a different number of moves, so such an equation is
        // not counted even when it is true.
        const bool isSolved = toTake == 0 && toPut == 0 && EquationUtils::IsEquationValid(equation);
        return isSolved ? QStringList{equation} : QStringList{};
    }
    const QChar old = equation[index];
    if (old == '=') return Solutions(equation, toTake, toPut, index + 1);

    QStringList found;
    for (const auto& [character, segments] : Segments.asKeyValueRange()) {
        // A digit stays a digit and a sign stays a sign.
        if (character.isDigit() != old.isDigit()) continue;
        equation[index] = character;
        // From 3 (0x4F) to 5 (0x6D) one segment goes, 0x02, and one comes, 0x20, so one stick is
        // moved within the digit. A stick taken here and put down in another place balances only
        // at the end of the equation.
        found += Solutions(equation, toTake - std::popcount(Segments[old] & ~segments),
                           toPut - std::popcount(segments & ~Segments[old]), index + 1);
    }
    return found;
}

QList<std::shared_ptr<SticksPuzzleSo>> Levels() {
    QList<std::shared_ptr<SticksPuzzleSo>> levels;
    for (int index = 0; index < LevelAssets::Count(PuzzleCategory::Sticks); ++index) {
        levels.append(LevelAssets::Load<SticksPuzzleSo>(index, PuzzleCategory::Sticks));
    }
    return levels;
}

bool Has(const QString& text, const QString& pattern) { return text.contains(QRegularExpression(pattern)); }

TEST(SticksLevels, EachStartsFalseAndTakesExactlyItsMovesToReachTheExplainedSolution) {
    for (const auto& level : Levels()) {
        const QString start = level->SticksEquation();
        SCOPED_TRACE(start.toStdString());
        // The stated number of moves must be the least that works. With 0 moves the solver returns
        // the start itself if it is true, so this also shows that the start is false.
        for (int moves = 0; moves < level->MaxMoves(); ++moves)
            EXPECT_THAT(Solutions(start, moves, moves), IsEmpty());

        const QStringList solutions = Solutions(start, level->MaxMoves(), level->MaxMoves());
        EXPECT_THAT(level->PossibleSolutions(), UnorderedElementsAreArray(solutions));
        EXPECT_FALSE(Has(solutions.join(' '), R"(\b0\d)")) << "a leading zero";

        const QString explanation = level->SolutionExplained();
        EXPECT_FALSE(Has(explanation, R"(\p{L})")) << "words";
        // The last line of the explanation is the solved equation in print: "8 − 3 = 5" would
        // become "8-3=5" before it is looked up.
        EXPECT_THAT(solutions,
                    testing::Contains(explanation.section('\n', -1).remove(' ').replace("−", "-")));
    }
}

TEST(SticksLevels, ThereAre120DifferentOnesThatRiseFromEasyToExpert) {
    QSet<QString> equations;
    QSet<QString> identifiers;
    QList<PuzzleDifficulty> difficulties;
    for (const auto& level : Levels()) {
        const QString start = level->SticksEquation();
        SCOPED_TRACE(start.toStdString());
        equations.insert(start);
        identifiers.insert(Json::Encode(level)["uniqueIdentifier"].toString());
        difficulties.append(level->Difficulty());

        EXPECT_FALSE(level->IsSolutionUnlocked());
        EXPECT_LE(start.size(), 9) << "more than three rows";
        // A row holds three characters. In "1+12=13" the first row would end with the 1 of 12, and
        // the pattern finds that "1+12" at the start.
        EXPECT_FALSE(Has(start, R"(^(...)*..\d\d)")) << "a number that is broken across two rows";
        if (level->Difficulty() == PuzzleDifficulty::Easy) {
            EXPECT_TRUE(level->MaxMoves() == 1 && !Has(start, R"(\d\d)"));
        } else if (level->Difficulty() == PuzzleDifficulty::Expert) {
            EXPECT_TRUE((level->MaxMoves() == 2 || level->MaxMoves() == 3) && start.size() >= 7);
        }
    }

    // Sets drop duplicates, so 120 in each means that no equation and no identifier is repeated.
    EXPECT_THAT((QList{difficulties.size(), equations.size(), identifiers.size()}), testing::Each(120));
    EXPECT_TRUE(std::ranges::is_sorted(difficulties));
    for (PuzzleDifficulty each : AllValuesOf<PuzzleDifficulty>()) EXPECT_GE(difficulties.count(each), 15);
}

TEST(SticksLevels, ALevelThatCannotBePlayedIsRefused) {
    const QList<std::pair<QString, QJsonValue>> damages{
        {"puzzleCategory", "Series"}, {"maxMoves", 0}, {"sticksEquation", "1+2"}};
    const QJsonObject sound = Json::Encode(Levels().first()).toObject();
    for (const auto& [field, value] : damages) {
        // A fresh copy each time, so that one damage alone must cause the refusal.
        QJsonObject level = sound;
        level[field] = value;
        EXPECT_THROW(Json::Decode<SticksPuzzleSo>(level), SaveFormatError) << field.toStdString();
    }
}

} // namespace
