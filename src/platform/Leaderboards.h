#pragma once

#include <QList>

#include "platform/Requester.h"

/// The three boards. The daily one is emptied at midnight UTC, and the weekly one on Monday at that time.
namespace LeaderboardNames {
inline constexpr char Daily[] = "PelloDailyRanking";
inline constexpr char Weekly[] = "PelloWeeklyRanking";
inline constexpr char Global[] = "PelloGlobalRanking";
} // namespace LeaderboardNames

/// One player's row on a leaderboard. Other players choose their own texts, so trust none of them.
struct LeaderboardEntry {
    /// Counted from 0.
    int position = 0;
    QString displayName;
    int statValue = 0;
    QString playerId;
    QString countryCode;
};

using LeaderboardEntries = QList<LeaderboardEntry>;

struct PlayerAccount {
    QString playerId;
    QString countryCode;
};

struct Statistic {
    QString name;
    int value = 0;
};

/// The backend that keeps the leaderboards. The login comes first.
class ILeaderboards {
public:
    virtual ~ILeaderboards() = default;

    /// False only when it is certain that no request would get through.
    virtual bool IsReachable() = 0;

    /// Logs this device in, making its account if it has none.
    virtual void Login(Requester<PlayerAccount> requester) = 0;
    virtual void UpdateDisplayName(const QString& displayName, Requester<> requester) = 0;
    virtual void UpdateStatistics(QList<Statistic> statistics, Requester<> requester) = 0;
    virtual void ReadTop(const QString& statistic, int count, Requester<LeaderboardEntries> requester) = 0;
    /// No entry when the player is not on that board.
    virtual void ReadOwnEntry(const QString& statistic, Requester<LeaderboardEntries> requester) = 0;
};
