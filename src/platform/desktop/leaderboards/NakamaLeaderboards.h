/*
 * Declares the leaderboards that talk to a server. The public calls are asynchronous and answer
 * through their requester, while the private ones are the later steps of those calls, run as
 * replies arrive.
 */
#pragma once

#include "platform/Leaderboards.h"
#include "platform/desktop/leaderboards/NakamaSession.h"

/// Leaderboards on a Nakama server, over its HTTP API. server/README.md tells how to host one.
class NakamaLeaderboards : public ILeaderboards {
public:
    NakamaLeaderboards(IHttpClient& http, NakamaServer server, const QDir& dataFolder)
        : session(http, std::move(server), dataFolder) {}

    bool IsReachable() override { return session.IsReachable(); }
    void Login(Requester<PlayerAccount> requester) override;
    void UpdateDisplayName(const QString& displayName, Requester<> requester) override;
    void UpdateStatistics(QList<Statistic> statistics, Requester<> requester) override;
    void ReadTop(const QString& statistic, int count, Requester<LeaderboardEntries> requester) override;
    void ReadOwnEntry(const QString& statistic, Requester<LeaderboardEntries> requester) override;

private:
    void AdoptAccount(const QJsonValue& user, const Requester<PlayerAccount>& requester);
    void UpdateAccount(const QJsonObject& fields, const Requester<>& requester);
    void ReadRecords(const QString& path, const QString& listName, int count,
                     const Requester<LeaderboardEntries>& requester);
    // Takes the entries by value, because they must last until the profiles arrive.
    void AddProfiles(LeaderboardEntries entries, const Requester<LeaderboardEntries>& requester);

    NakamaSession session;
    // Empty until a login has fetched the account. ReadOwnEntry puts it in its query, so it needs
    // a login first.
    QString playerId;
};
