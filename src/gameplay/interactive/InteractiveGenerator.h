#pragma once

#include "gameplay/interactive/InteractiveCalculationSo.h"
#include "gameplay/interactive/InteractivePuzzleGenerationSo.h"

namespace InteractiveGenerator {

/// Draws six numbers and a random chain of operations over them, whose last result is the target. Gives none
/// when a bounded number of attempts finds no target that is in range and takes more than one step.
std::shared_ptr<InteractiveCalculationSo> Generate(const InteractivePuzzleDifficultyConfig& config);

} // namespace InteractiveGenerator
