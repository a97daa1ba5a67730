/*
 * Names the three ranking periods and the ranking errors, which include two failed downloads for
 * each period.
 */
#pragma once

#include "engine/SceneEnum.h"

SCENE_ENUM(RankingStatisticsName, Daily, Weekly, Global);

SCENE_ENUM(RankingError, NoError, NoInternet, LoginError, UsernameUpdateError, SendScoreError,
           GetTop100DailyError, GetTop100WeeklyError, GetTop100GlobalError, GetCurrentPlayerDailyError,
           GetCurrentPlayerWeeklyError, GetCurrentPlayerGlobalError);
