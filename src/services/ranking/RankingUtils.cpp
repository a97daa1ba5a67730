/*
 * Maps each board to its name, its errors and its points, and packs the avatar into the display
 * name and out again. The mappings share one switch, so a new board needs a new case and a new
 * argument there. Packing and unpacking must agree on the order of the fields.
 */
#include "services/ranking/RankingUtils.h"

#include "platform/Leaderboards.h"

namespace {

const QString Separator = "$_";

template <class T>
T ByStatistic(RankingStatisticsName statisticsName, T daily, T weekly, T global) {
    switch (statisticsName) {
        case RankingStatisticsName::Daily: return daily;
        case RankingStatisticsName::Weekly: return weekly;
        case RankingStatisticsName::Global: return global;
    }
    // Reached only by a value outside the three cases, such as one cast from a number.
    throw std::out_of_range("Out of range: statisticsName");
}

} // namespace

namespace RankingUtils {

using enum RankingError;

QString GetNameByStatistics(RankingStatisticsName statisticsName) {
    return ByStatistic(statisticsName, LeaderboardNames::Daily, LeaderboardNames::Weekly,
                       LeaderboardNames::Global);
}

RankingError Top100ErrorByStatsName(RankingStatisticsName statisticsName) {
    return ByStatistic(statisticsName, GetTop100DailyError, GetTop100WeeklyError, GetTop100GlobalError);
}

RankingError CurrentPlayerErrorByStatsName(RankingStatisticsName statisticsName) {
    return ByStatistic(statisticsName, GetCurrentPlayerDailyError, GetCurrentPlayerWeeklyError,
                       GetCurrentPlayerGlobalError);
}

int PointsOf(const PointsData& points, RankingStatisticsName statisticsName) {
    return ByStatistic(statisticsName, points.dailyPoints, points.weeklyPoints, points.totalPoints);
}

QString DisplayName(const QString& username, int avatarIndex) {
    // Name "a$_b" with avatar 3 becomes "a$_b$_3$_1".
    return QStringList{username, QString::number(avatarIndex), "1"}.join(Separator);
}

NameParts UsernameSeparator(const QString& playerName) {
    // Fewer than two separators means the name was not built by DisplayName, so a guest with
    // avatar 0 stands in.
    if (playerName.count(Separator) < 2) return {"Guest", 0};

    bool isNumber = false;
    // Counted from the right, "a$_b$_3$_1" gives 3 as the avatar and "a$_b" as the name. The last
    // field is not read.
    const int avatarIndex = playerName.section(Separator, -2, -2).toInt(&isNumber);
    return {playerName.section(Separator, 0, -3), isNumber ? std::optional(avatarIndex) : std::nullopt};
}

} // namespace RankingUtils
