#pragma once

#include <optional>

#include "framework/RankingTypes.h"
#include "framework/player/Points.h"

namespace RankingUtils {

QString GetNameByStatistics(RankingStatisticsName statisticsName);
RankingError Top100ErrorByStatsName(RankingStatisticsName statisticsName);
RankingError CurrentPlayerErrorByStatsName(RankingStatisticsName statisticsName);
int PointsOf(const PointsData& points, RankingStatisticsName statisticsName);

/// The backend knows only a display name, so the avatar travels inside it.
QString DisplayName(const QString& username, int avatarIndex);

struct NameParts {
    QString username;
    /// None when the field is not a number.
    std::optional<int> avatarIndex;
};

/// Takes a display name apart from the right, since the user's name may itself contain the separator.
NameParts UsernameSeparator(const QString& playerName);

} // namespace RankingUtils
