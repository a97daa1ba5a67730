#pragma once

#include <QStringList>

#include "engine/SceneEnum.h"

SCENE_ENUM(MathOperation, Division, Multiplication, Subtraction, Addition);

/// The rules by which the player combines two tiles, and the written form of such a step.
namespace InteractiveCalculationUtils {

inline constexpr int TileCount = 6;
/// Six tiles of this size multiply to less than 10^18, so every result is exact in 64 bits.
inline constexpr int LargestEntry = 999;

/// The result, or none where it would be negative or a fraction, or the larger number is the divisor.
std::optional<qint64> TryPerformOperation(MathOperation operation, qint64 numberOne, qint64 numberTwo);

/// An allowed step as a line of the solution: "12 x 5 = 60".
QString StepLine(MathOperation operation, qint64 numberOne, qint64 numberTwo);

/// The last result of playing the lines on these tiles, or none if one of them cannot be played as written.
std::optional<qint64> PlayLines(const QList<int>& entries, const QStringList& lines);

} // namespace InteractiveCalculationUtils
