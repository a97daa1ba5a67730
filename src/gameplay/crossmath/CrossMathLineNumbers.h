#pragma once

#include <vector>

/// Finds numbers that make a line of a growing board true.
namespace CrossMathLineNumbers {

/// The value of a number cell that is still free.
inline constexpr int NotChosen = 0;

/// Gives every free cell of a line, whose values are in reading order, a number from 1 to `maxNumber`.
/// Answers false, and changes nothing, if none of the candidates that it tries makes the line true.
bool GenerateNumbersForCells(std::vector<int>& line, int maxNumber);

} // namespace CrossMathLineNumbers
