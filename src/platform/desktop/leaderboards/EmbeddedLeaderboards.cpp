/*
 * Answers leaderboard requests from one JSON file, which holds the player's id, the display name
 * and a record for each statistic side by side. A score is saved with its period, and reading
 * compares that with the current one, so boards start again without anything being deleted.
 */
#include "platform/desktop/leaderboards/EmbeddedLeaderboards.h"

#include <QUuid>

#include "engine/Clock.h"
#include "platform/desktop/leaderboards/SystemCountry.h"

namespace {

constexpr char FileName[] = "leaderboards.json";

/// Names the period that a board is in. A score from another period has expired.
QString CurrentPeriodOf(const QString& statistic) {
    const QDate today = Clock::Current().UtcNow().date();
    if (statistic == LeaderboardNames::Daily) return today.toString(Qt::ISODate);
    // Weeks are named after their Monday, in UTC. On a Wednesday, day 3, this adds 1 - 3 = -2
    // days.
    if (statistic == LeaderboardNames::Weekly)
        return today.addDays(1 - today.dayOfWeek()).toString(Qt::ISODate);
    return "always";
}

} // namespace

void EmbeddedLeaderboards::Login(Requester<PlayerAccount> requester) {
    if (const QString known = Read("playerId").toString(); !known.isEmpty()) {
        return requester.Succeed({known, SystemCountryCode()});
    }
    const PlayerAccount account{QUuid::createUuid().toString(QUuid::WithoutBraces), SystemCountryCode()};
    // The account is reported only after its id is saved, so that the next login finds the same
    // player.
    Write({{"playerId", account.playerId}}, requester.Then([=] { requester.Succeed(account); }));
}

void EmbeddedLeaderboards::UpdateDisplayName(const QString& displayName, Requester<> requester) {
    Write({{"displayName", displayName}}, requester);
}

void EmbeddedLeaderboards::UpdateStatistics(QList<Statistic> statistics, Requester<> requester) {
    QJsonObject records;
    for (const auto& [name, value] : statistics) {
        // The new record replaces the saved one, even if its score is lower.
        records[name] = QJsonObject{{"score", value}, {"period", CurrentPeriodOf(name)}};
    }
    Write(records, requester);
}

void EmbeddedLeaderboards::ReadTop(const QString& statistic, int, Requester<LeaderboardEntries> requester) {
    ReadOwnEntry(statistic, requester);
}

void EmbeddedLeaderboards::ReadOwnEntry(const QString& statistic, Requester<LeaderboardEntries> requester) {
    const QJsonValue record = Read(statistic);
    // A missing record has no period either, so it also gives an empty list rather than an error.
    if (record["period"] != CurrentPeriodOf(statistic)) return requester.Succeed({});
    requester.Succeed({{.displayName = Read("displayName").toString(),
                        .statValue = record["score"].toInt(),
                        .playerId = Read("playerId").toString(),
                        .countryCode = SystemCountryCode()}});
}

QJsonValue EmbeddedLeaderboards::Read(const QString& key) {
    try {
        return store.ReadWhole(FileName).value(key);
    } catch (const SaveError&) {
        // The next login makes a new player, to whom the game then sends everything again.
        return {};
    }
}

void EmbeddedLeaderboards::Write(const QJsonObject& values, const Requester<>& requester) {
    try {
        // The whole file is read first, so that keys not in `values` survive the write.
        QJsonObject content = store.ReadWhole(FileName);
        for (auto entry = values.begin(); entry != values.end(); ++entry)
            content.insert(entry.key(), entry.value());
        store.WriteWhole(FileName, content);
    } catch (const SaveError& error) {
        return requester.Fail(error.what());
    }
    // This stays outside the try block, so that a SaveError thrown by the callback is not taken
    // for a failed write.
    requester.Succeed();
}
