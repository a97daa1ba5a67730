/*
 * Names the pages; the numbering jumps from 5, Stats, to 7, Instructions.
 */
#pragma once

#include "engine/SceneEnum.h"

SCENE_ENUM(PageName, Welcome, Home, Play, Level, Rankings, Stats, Instructions = 7, Profile, PuzzleGenerator,
           Roulette, Challenges, Colors, ColorsCreator, Win, Settings, DailyPuzzle, Tutorials,
           MultiplayerSearch, Awards);
