/*
 * Turns leaderboard calls into requests to the server's HTTP API and checks the replies. Login
 * authenticates the session, then fetches the account and keeps its player id. Both reads go
 * through ReadRecords, which parses the ranks and scores, and then AddProfiles, which fetches
 * names and countries in a second request.
 */
#include "platform/desktop/leaderboards/NakamaLeaderboards.h"

#include <QJsonArray>

#include "platform/desktop/leaderboards/SystemCountry.h"

namespace {

constexpr char AccountPath[] = "/v2/account";
constexpr char Malformed[] = "The reply is malformed";

QString Encoded(const QString& text) { return QUrl::toPercentEncoding(text); }

QString BoardPath(const QString& statistic) { return "/v2/leaderboard/" + Encoded(statistic); }

/// The server writes numbers as texts, and leaves zeros out.
std::optional<int> NumberIn(const QJsonValue& field) {
    if (field.isUndefined()) return 0;
    bool isNumber = false;
    // A number that is not written as a text becomes an empty string here, which fails to parse
    // and makes the reply malformed.
    const qint64 number = field.toString().toLongLong(&isNumber);
    if (!isNumber || number < 0) return std::nullopt;
    // Scores beyond the range of int are capped instead of wrapping round.
    return static_cast<int>(std::min<qint64>(number, std::numeric_limits<int>::max()));
}

/// An empty list is left out too.
std::optional<LeaderboardEntries> EntriesIn(const QJsonValue& records) {
    if (!records.isUndefined() && !records.isArray()) return std::nullopt;

    LeaderboardEntries entries;
    for (const QJsonValue record : records.toArray()) {
        const std::optional<int> rank = NumberIn(record["rank"]);
        const std::optional<int> score = NumberIn(record["score"]);
        const QString owner = record["owner_id"].toString();
        // An empty optional compares less than 1, so this refuses an unreadable rank as well as a
        // rank of zero or one left out. One bad record rejects the whole list.
        if (rank < 1 || !score || owner.isEmpty()) return std::nullopt;
        // Ranks start at 1 and positions at 0, so rank "1" becomes position 0.
        entries.append({.position = *rank - 1, .statValue = *score, .playerId = owner});
    }
    return entries;
}

} // namespace

void NakamaLeaderboards::Login(Requester<PlayerAccount> requester) {
    const auto adopt = requester.Then<QJsonObject>(
        [=, this](const QJsonObject& account) { AdoptAccount(account["user"], requester); });
    session.Authenticate(requester.Then([=, this] { session.Send("GET", AccountPath, {}, adopt); }));
}

void NakamaLeaderboards::UpdateDisplayName(const QString& displayName, Requester<> requester) {
    UpdateAccount({{"display_name", displayName}}, requester);
}

void NakamaLeaderboards::UpdateStatistics(QList<Statistic> statistics, Requester<> requester) {
    // This also ends the recursion below, which calls again with one statistic fewer after each
    // reply.
    if (statistics.isEmpty()) return requester.Succeed();

    // One at a time, because overlapping writes of one player corrupt the ranks. It refuses negative scores.
    const Statistic first = statistics.takeFirst();
    session.Send("POST", BoardPath(first.name), {{"score", QString::number(std::max(0, first.value))}},
                 requester.Then<QJsonObject>(
                     [=, this](const QJsonObject&) { UpdateStatistics(statistics, requester); }));
}

void NakamaLeaderboards::ReadTop(const QString& statistic, int count,
                                 Requester<LeaderboardEntries> requester) {
    ReadRecords(BoardPath(statistic) + "?limit=" + QString::number(count), "records", count, requester);
}

void NakamaLeaderboards::ReadOwnEntry(const QString& statistic, Requester<LeaderboardEntries> requester) {
    ReadRecords(BoardPath(statistic) + "?owner_ids=" + Encoded(playerId), "owner_records", 1, requester);
}

void NakamaLeaderboards::AdoptAccount(const QJsonValue& user, const Requester<PlayerAccount>& requester) {
    // Set before the country is dealt with, because the account is already known even if that
    // update fails.
    playerId = user["id"].toString();
    if (playerId.isEmpty()) return requester.Fail(Malformed);

    // The server does not find the player's country by itself.
    const QString country = SystemCountryCode();
    const QString known = user["location"].toString();
    // An unknown system country leaves the saved one alone, and an equal one saves a request.
    if (country.isEmpty() || country == known) return requester.Succeed({playerId, known});
    UpdateAccount({{"location", country}}, requester.Then([=, this] {
        requester.Succeed({playerId, country});
    }));
}

void NakamaLeaderboards::UpdateAccount(const QJsonObject& fields, const Requester<>& requester) {
    session.Send("PUT", AccountPath, fields,
                 requester.Then<QJsonObject>([requester](const QJsonObject&) { requester.Succeed(); }));
}

void NakamaLeaderboards::ReadRecords(const QString& path, const QString& listName, int count,
                                     const Requester<LeaderboardEntries>& requester) {
    session.Send("GET", path, {}, requester.Then<QJsonObject>([=, this](const QJsonObject& reply) {
        const std::optional<LeaderboardEntries> entries = EntriesIn(reply[listName]);
        // The cut holds the list to `count` even if the server sends more.
        entries ? AddProfiles(entries->mid(0, count), requester) : requester.Fail(Malformed);
    }));
}

void NakamaLeaderboards::AddProfiles(LeaderboardEntries entries,
                                     const Requester<LeaderboardEntries>& requester) {
    // With no players there are no ids to ask for, so the second request is left out.
    if (entries.isEmpty()) return requester.Succeed(entries);

    QStringList query;
    // The parameter is repeated for each player, as in "ids=a&ids=b".
    for (const LeaderboardEntry& entry : entries) query.append("ids=" + Encoded(entry.playerId));

    const auto join = [=](const QJsonObject& reply) mutable {
        for (const QJsonValue user : reply["users"].toArray()) {
            // Users are matched by id, so their order in the reply does not matter. An entry
            // without a user keeps its rank and score and has no name.
            const auto entry = std::ranges::find(entries, user["id"].toString(), &LeaderboardEntry::playerId);
            if (entry == entries.end()) continue;
            entry->displayName = user["display_name"].toString();
            entry->countryCode = user["location"].toString();
        }
        requester.Succeed(entries);
    };
    session.Send("GET", "/v2/user?" + query.join('&'), {}, requester.Then<QJsonObject>(join));
}
