#pragma once

#include "gameplay/crossmath/CrossMathGenerationSo.h"
#include "gameplay/crossmath/CrossMathPuzzleSo.h"

namespace CrossMathGenerator {

/// Grows several boards, keeps the fullest and moves some of its numbers into the pocket.
/// Gives none if the difficulty has no config or no board got a line.
std::shared_ptr<CrossMathPuzzleSo> GeneratePuzzle(const CrossMathGenerationSo& configData,
                                                  PuzzleDifficulty difficulty);

} // namespace CrossMathGenerator
