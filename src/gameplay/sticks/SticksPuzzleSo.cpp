/*
 * Defines the matchstick kind of puzzle: how it is built, matched against an answer, updated,
 * compared, described and checked. UpdateAsset, IsDataDifferent and Describe each list the same
 * three fields after calling the base, so a new field has to be added to all of them.
 */
#include "gameplay/sticks/SticksPuzzleSo.h"

namespace {

const bool registered = PuzzleKinds::Add<SticksPuzzleSo>("SticksPuzzleSo");

} // namespace

std::shared_ptr<SticksPuzzleSo> SticksPuzzleSo::CreateInstance(PuzzleDifficulty difficulty, QString id,
                                                               int maxMoves, QString sticksEquation,
                                                               QStringList solutionExplained,
                                                               QStringList possibleSolutions,
                                                               QString author) {
    auto puzzle = std::make_shared<SticksPuzzleSo>();
    puzzle->InitBaseData(PuzzleCategory::Sticks, difficulty, std::move(id), std::move(author));
    puzzle->maxMoves = maxMoves;
    puzzle->sticksEquation = std::move(sticksEquation);
    puzzle->solution.lines = std::move(solutionExplained);
    puzzle->possibleSolutions = std::move(possibleSolutions);
    return puzzle;
}

bool SticksPuzzleSo::IsInputASolution(const QString& input) const {
    // The whole string has to match, with only the case of letters ignored: "1+1=2" does not match
    // "1 + 1 = 2".
    return possibleSolutions.contains(input, Qt::CaseInsensitive);
}

void SticksPuzzleSo::UpdateAsset(const BasePuzzleData& newAssetInstance) {
    WithSolution::UpdateAsset(newAssetInstance);
    // Given another kind of puzzle, only the base part is updated and these fields keep their
    // values.
    if (const auto* other = dynamic_cast<const SticksPuzzleSo*>(&newAssetInstance)) {
        maxMoves = other->maxMoves;
        sticksEquation = other->sticksEquation;
        possibleSolutions = other->possibleSolutions;
    }
}

bool SticksPuzzleSo::IsDataDifferent(const BasePuzzleData* other) const {
    if (WithSolution::IsDataDifferent(other)) return true;
    // This cast is unchecked, so whatever the base comparison lets through has to be a
    // SticksPuzzleSo.
    const auto& level = static_cast<const SticksPuzzleSo&>(*other);
    return maxMoves != level.maxMoves || sticksEquation != level.sticksEquation ||
           possibleSolutions != level.possibleSolutions;
}

void SticksPuzzleSo::Describe(Json::Fields& fields) {
    WithSolution::Describe(fields);
    fields("maxMoves", maxMoves);
    fields("sticksEquation", sticksEquation);
    fields("possibleSolutions", possibleSolutions);
}

void SticksPuzzleSo::Validate() const {
    Json::Require(Category() == PuzzleCategory::Sticks, "not a matchstick puzzle");
    Json::Require(maxMoves > 0, "no move is allowed");
    // Exactly one equals sign: "1+1" and "1=1=1" both fail.
    Json::Require(sticksEquation.count('=') == 1, "not an equation");
}
