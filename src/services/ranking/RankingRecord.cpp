#include "services/ranking/RankingRecord.h"

#include "framework/save/Saves.h"

namespace {

using namespace SavingData::Ranking;

template <class Visit>
void ForEachValue(RankingRecord& record, Visit visit) {
    visit(RankingIdKey, record.rankingId);
    visit(UsernameKey, record.username);
    visit(AvatarIndexKey, record.avatarIndex);
    visit(CountryCodeKey, record.countryCode);
    visit(DailyScoreKey, record.dailyScore);
    visit(WeeklyScoreKey, record.weeklyScore);
    visit(TotalScoreKey, record.totalScore);
    visit(DataDeletedKey, record.rankingDataDeleted);
}

} // namespace

void RankingRecord::LoadData() {
    ForEachValue(*this, []<class T>(const char* key, T& value) { Saves::TryLoad<T>(FileName, key, value); });
}

void RankingRecord::SaveAccount(const PlayerAccount& account) {
    Change([&] {
        if (account.playerId != rankingId) {
            *this = {.rankingId = account.playerId,
                     .countryCode = countryCode,
                     .rankingDataDeleted = rankingDataDeleted};
        }
        if (!account.countryCode.isEmpty()) countryCode = account.countryCode;
    });
}

void RankingRecord::SaveUsernameData(const QString& sentName, int sentAvatarIndex) {
    Change([&] {
        username = sentName;
        avatarIndex = sentAvatarIndex;
    });
}

void RankingRecord::SaveScore(const PointsData& sent) {
    Change([&] {
        dailyScore = sent.dailyPoints;
        weeklyScore = sent.weeklyPoints;
        totalScore = sent.totalPoints;
    });
}

void RankingRecord::SaveDataDeleted(bool isDeleted) {
    Change([&] { rankingDataDeleted = isDeleted; });
}

void RankingRecord::Change(const std::function<void()>& change) {
    const RankingRecord before = *this;
    change();
    if (*this == before) return;

    QList<Saves::Entry> entries;
    ForEachValue(*this, [&](const char* key, const auto& value) { entries.append({key, value}); });
    Saves::GuardedAgainstFileErrors([&] { Saves::Save(FileName, entries); });
}
