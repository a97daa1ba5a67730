/*
 * Holds a picture puzzle's layout, entries and accepted answers, and carries them through
 * creation, update, comparison and description. A field added to the class must be added to each
 * of these steps, or it is lost or its change goes unnoticed.
 */
#include "gameplay/numerical/NumericalPuzzleSo.h"

std::shared_ptr<NumericalPuzzleSo> NumericalPuzzleSo::CreateInstance(
    PuzzleCategory category, PuzzleDifficulty difficulty, QString id, PuzzleTemplate layout,
    QStringList entries, QStringList hintExplained, QStringList solutionExplained, QStringList answers,
    QString author) {
    auto puzzle = std::make_shared<NumericalPuzzleSo>();
    puzzle->InitBaseData(category, difficulty, std::move(id), std::move(author));
    puzzle->puzzleTemplate = layout;
    puzzle->numericalEntries = std::move(entries);
    puzzle->hint.lines = std::move(hintExplained);
    puzzle->solution.lines = std::move(solutionExplained);
    puzzle->possibleSolutions = std::move(answers);
    return puzzle;
}

bool NumericalPuzzleSo::IsInputASolution(const QString& input) const {
    // Only a whole listed answer counts: with "12" listed, both "1" and " 12" fail.
    return possibleSolutions.contains(input, Qt::CaseInsensitive);
}

void NumericalPuzzleSo::UpdateAsset(const BasePuzzleData& newAssetInstance) {
    WithSolution::UpdateAsset(newAssetInstance);
    // For a puzzle of another type the three fields stay as they were, though the base has already
    // been updated.
    const auto* other = dynamic_cast<const NumericalPuzzleSo*>(&newAssetInstance);
    if (!other) return;
    puzzleTemplate = other->puzzleTemplate;
    numericalEntries = other->numericalEntries;
    possibleSolutions = other->possibleSolutions;
}

bool NumericalPuzzleSo::IsDataDifferent(const BasePuzzleData* other) const {
    if (WithSolution::IsDataDifferent(other)) return true;
    // The cast is unchecked, so `other` must be a `NumericalPuzzleSo` once the base has found no
    // difference.
    const auto* puzzle = static_cast<const NumericalPuzzleSo*>(other);
    return puzzleTemplate != puzzle->puzzleTemplate || numericalEntries != puzzle->numericalEntries ||
           possibleSolutions != puzzle->possibleSolutions;
}

void NumericalPuzzleSo::Describe(Json::Fields& fields) {
    WithSolution::Describe(fields);
    fields("puzzleTemplate", puzzleTemplate);
    fields("numericalEntries", numericalEntries);
    fields("possibleSolutions", possibleSolutions);
}

void NumericalPuzzleSo::Validate() const {
    // The slots are joined so that the count spans all of them: "3", "?", "5" passes, while a
    // second "?" in any slot fails.
    Json::Require(numericalEntries.join("").count('?') == 1, "not exactly one value to find");
    Json::Require(!possibleSolutions.isEmpty(), "no accepted answer");
}
