#pragma once

#include "platform/Leaderboards.h"
#include "platform/desktop/JsonSaveStore.h"

/// Leaderboards in a file of the data folder. They hold this device's player and nobody else.
class EmbeddedLeaderboards : public ILeaderboards {
public:
    explicit EmbeddedLeaderboards(const QDir& folder) : store(folder) {}

    bool IsReachable() override { return true; }
    void Login(Requester<PlayerAccount> requester) override;
    void UpdateDisplayName(const QString& displayName, Requester<> requester) override;
    void UpdateStatistics(QList<Statistic> statistics, Requester<> requester) override;
    void ReadTop(const QString& statistic, int count, Requester<LeaderboardEntries> requester) override;
    void ReadOwnEntry(const QString& statistic, Requester<LeaderboardEntries> requester) override;

private:
    QJsonValue Read(const QString& key);
    void Write(const QJsonObject& values, const Requester<>& requester);

    /// It stands for a server, so a write either works or fails.
    JsonFolder store;
};
