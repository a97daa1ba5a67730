#pragma once

#include "engine/SceneEnum.h"

/// Where the current puzzle comes from.
SCENE_ENUM(GamePlayType, Level, Endless, Multiplayer, DailyPuzzle);

SCENE_ENUM(PuzzleCategory, Sticks, Calculation, Series, SpecialPuzzles, NumericalPatterns,
           InteractiveCalculation, CrossMath, NumbersMatch, NumbersSum);

/// The values are also the points that a solve earns.
SCENE_ENUM(PuzzleDifficulty, Easy = 3, Medium, Hard, Expert);
