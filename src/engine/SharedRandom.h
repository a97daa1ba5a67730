#pragma once

#include <QString>
#include <cstdint>

/// The one generator behind every random choice of the game. It is seeded afresh at each launch.
namespace SharedRandom {

/// A whole number in [min, maxExclusive), or `min` when that range is empty.
int Range(int min, int maxExclusive);

/// A real number in [min, max].
double Range(double min, double max);

/// A random identifier in the standard 36-character form.
QString NewUuid();

/// Makes the draws that follow repeatable. The game itself never calls this.
void Seed(std::uint32_t seed);

} // namespace SharedRandom
