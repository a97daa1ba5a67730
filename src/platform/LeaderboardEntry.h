#pragma once

#include <QString>

/// One player's row on a leaderboard.
struct LeaderboardEntry {
    /// Counted from 0.
    int position = 0;
    QString displayName;
    int statValue = 0;
    QString playerId;
    QString countryCode;
};
