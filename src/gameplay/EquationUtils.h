#pragma once

#include <QString>

namespace EquationUtils {

/// Whether the left side, worked out exactly, is the number that the right side spells: 7/2x2=7 is true,
/// 7/2=3 and 5=05 are false. Knows + - x * and all three division signs. What cannot be worked out is false.
bool IsEquationValid(const QString& equation);

} // namespace EquationUtils
