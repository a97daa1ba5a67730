/*
 * Tests how a numerical puzzle judges typed answers, compares itself with another puzzle and takes
 * over its content, and which contents are refused when it is read back from JSON. PuzzleOf builds
 * each puzzle from Content, whose defaults make a sound level, and the tests change one part of it
 * at a time.
 */
#include "gameplay/numerical/NumericalPuzzleSo.h"
#include "support/GameTest.h"

namespace {

struct Content {
    PuzzleTemplate layout = PuzzleTemplate::OneRowHorizontalEquation;
    QStringList entries{"IV + V = ?"};
    QStringList answers{"9", "IX"};
};

std::shared_ptr<NumericalPuzzleSo> PuzzleOf(const Content& content) {
    return NumericalPuzzleSo::CreateInstance(PuzzleCategory::Calculation, PuzzleDifficulty::Easy, "id",
                                             content.layout, content.entries, {"V = 5"}, {"4 + 5 = 9"},
                                             content.answers, {});
}

TEST(NumericalPuzzle, AnyOfItsAnswersIsTakenInAnyCaseButOnlyAsWritten) {
    const auto puzzle = PuzzleOf({});
    for (const char* input : {"9", "IX", "ix"}) EXPECT_TRUE(puzzle->IsInputASolution(input)) << input;
    // Input is neither trimmed nor read as a number, and the mere beginning of an answer is not
    // enough.
    for (const char* input : {"", " 9", "09", "I"}) EXPECT_FALSE(puzzle->IsInputASolution(input)) << input;
}

TEST(NumericalPuzzle, EachPartOfItsContentIsComparedAndTakenOver) {
    for (const Content& content :
         {Content{.layout = PuzzleTemplate::Circle}, Content{.entries = {"?"}}, Content{.answers = {"9"}}}) {
        const auto puzzle = PuzzleOf({});
        const auto other = PuzzleOf(content);
        EXPECT_TRUE(puzzle->IsDataDifferent(other.get()));
        puzzle->UpdateAsset(*other);
        EXPECT_FALSE(puzzle->IsDataDifferent(other.get()));
    }
}

TEST(NumericalPuzzle, ALevelThatCannotBeAnsweredIsRefused) {
    // The entries must hold exactly one question mark, and at least one answer is needed.
    for (const Content& content :
         {Content{.entries = {"1"}}, Content{.entries = {"?", "?"}}, Content{.answers = {}}}) {
        EXPECT_THROW(Json::Decode<NumericalPuzzleSo>(Json::Encode(PuzzleOf(content))), SaveFormatError);
    }
}

} // namespace
