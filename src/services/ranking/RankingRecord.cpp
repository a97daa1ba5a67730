/*
 * Keeps the record of what the backend knows in step with its save file, one key for each field.
 * Loading, checking and saving all go through the same list of keys and fields. The save methods
 * change the fields inside Change, which compares before and after and writes the difference.
 */
#include "services/ranking/RankingRecord.h"

#include "framework/save/Saves.h"

namespace {

using namespace SavingData::Ranking;

// A new field has to be added here as well, or it is neither loaded, nor checked for being unread,
// nor saved.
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
        // Name, avatar and scores fall back to their defaults for a new id, while the country and
        // the deletion request are carried over.
        if (account.playerId != rankingId) {
            *this = {.rankingId = account.playerId,
                     .countryCode = countryCode,
                     .rankingDataDeleted = rankingDataDeleted};
        }
        // An account without a country leaves the known one in place.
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
    // A flag that could not be read may differ from the default: the player's word is saved all the same.
    if (Saves::IsUnread(FileName, DataDeletedKey)) {
        rankingDataDeleted = isDeleted;
        return Saves::GuardedAgainstFileErrors([&] { Saves::Save(FileName, DataDeletedKey, isDeleted); });
    }
    Change([&] { rankingDataDeleted = isDeleted; });
}

bool RankingRecord::IsUnread() const {
    bool isUnread = false;
    // The visitor takes a record it may modify, which this const method cannot offer, hence the
    // copy.
    RankingRecord copy = *this;
    ForEachValue(copy, [&](const char* key, const auto&) { isUnread |= Saves::IsUnread(FileName, key); });
    return isUnread;
}

// Only what changed: a run that could not read the file must not put its defaults in the place of the rest.
void RankingRecord::Change(const std::function<void()>& change) {
    RankingRecord before = *this;
    change();
    QMap<QString, QJsonValue> saved;
    // Encoded as JSON, texts, numbers and flags fit in one map and compare alike. If only
    // dailyScore goes from 10 to 30, the one entry written is that score; if nothing differs,
    // nothing is saved.
    ForEachValue(before, [&](const char* key, const auto& value) { saved[key] = Json::Encode(value); });
    QList<Saves::Entry> entries;
    ForEachValue(*this, [&](const char* key, const auto& value) {
        if (Json::Encode(value) != saved[key]) entries.append({key, value});
    });
    if (!entries.isEmpty()) Saves::GuardedAgainstFileErrors([&] { Saves::Save(FileName, entries); });
}
