#pragma once

#include <numeric>

#include "engine/Ambient.h"
#include "framework/player/Points.h"
#include "framework/player/StatsDataSo.h"

/// What the player has achieved: statistics and points. The statistics page derives from this and feeds it.
class PlayerRecord : public Ambient<PlayerRecord> {
public:
    /// What a skipped puzzle earns, whatever its difficulty.
    static constexpr int DefaultWinPoints = 2;

    static int PointsFor(PuzzleDifficulty difficulty, bool skipUsed) {
        return skipUsed ? DefaultWinPoints : qToUnderlying(difficulty);
    }

    int SolvedPuzzles() const {
        return std::transform_reduce(statsData.begin(), statsData.end(), 0, std::plus(),
                                     std::mem_fn(&StatsDataSo::solvedPuzzles));
    }

    int TotalPoints() const { return points.TotalPoints(); }
    bool ArePointsKnown() const { return points.AreKnown(); }
    PointsData GetPointsData() { return points.GetPointsData(); }

protected:
    /// In the order of the page's tabs.
    std::array<StatsDataSo, 4> statsData{{{PuzzleDifficulty::Easy},
                                          {PuzzleDifficulty::Medium},
                                          {PuzzleDifficulty::Hard},
                                          {PuzzleDifficulty::Expert}}};
    Points points;
};
