#pragma once

#include "framework/player/Points.h"
#include "platform/Leaderboards.h"

/// What the backend was last told, saved so that nothing unchanged is sent again.
struct RankingRecord {
    void LoadData();

    /// A different player id means that the backend knows nothing of what was sent before.
    void SaveAccount(const PlayerAccount& account);
    void SaveUsernameData(const QString& sentName, int sentAvatarIndex);
    void SaveScore(const PointsData& sent);
    void SaveDataDeleted(bool isDeleted);
    /// Whether some of it could not be read, so that what the backend was told is not known.
    bool IsUnread() const;

    bool operator==(const RankingRecord&) const = default;

    QString rankingId;
    QString username;
    int avatarIndex = 0;
    QString countryCode;
    int dailyScore = 0;
    int weeklyScore = 0;
    int totalScore = 0;
    /// The player has asked for the ranking data to be deleted, so nothing is uploaded.
    bool rankingDataDeleted = false;

private:
    void Change(const std::function<void()>& change);
};
