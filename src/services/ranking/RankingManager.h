#pragma once

#include <set>

#include "framework/RankingTypes.h"
#include "framework/Singleton.h"
#include "services/ranking/RankingRecord.h"

/// The game's client of the leaderboards. It uploads the player's name and points and reads the boards, and
/// hands what it gets, failures included, to `GlobalEvents::Ranking`.
class RankingManager : public Singleton<RankingManager> {
    Q_OBJECT
    QML_ELEMENT
    /// The wait before every request but the login.
    Q_PROPERTY(double requestDelay MEMBER requestDelay)
    /// Leaving this page drops the reads that have not been sent yet.
    Q_PROPERTY(QQuickItem* rankingPage MEMBER rankingPage)

public:
    const QString& RankingId() const { return sent.rankingId; }
    const QString& CountryCode() const { return sent.countryCode; }

    /// The flag's picture, or an empty address for a code that has none.
    static QUrl FlagSprite(const QString& flagCode);
    QUrl CurrentFlagSprite() const { return FlagSprite(sent.countryCode); }

    /// Logs in and sends what has changed. Dropped during another upload, and after a deletion request.
    void SendData(Action callback = {});
    /// Uploads, and then reads the top 100 and the player's own entry of each board.
    void GetLeaderboard();
    void ResumeFromError();
    void SaveRankingData(bool rankingDeleted) { sent.SaveDataDeleted(rankingDeleted); }

protected:
    void OnCreated() override;
    void Setup() override;

private:
    void Login(Action success);
    void UpdateUsername(Action success);
    void SendScore(Action success);
    QList<Statistic> StatisticsToSend(const PointsData& points) const;

    void CallRankingOrder();
    void GetTop100Ranking(RankingStatisticsName statistic, Action success);
    void OnGetTop100Ranking(RankingStatisticsName statistic, const LeaderboardEntries& entries);
    void GetCurrentPlayerRanking(RankingStatisticsName statistic, Action success);

    /// A requester for which a failure of the backend is this error.
    template <class... Result, class OnSuccess>
    Requester<Result...> Asking(RankingError error, OnSuccess onSuccess);
    void Fail(RankingError error);

    RankingRecord sent;
    bool tokenValid = false;
    bool wereScoresSentThisRun = false;
    std::set<RankingStatisticsName> boardsWithPlayerInTop100;
    bool sendRequestInProgress = false;
    Seconds requestDelay = 1.2;
    RankingError errorStatus = RankingError::NoError;
    QQuickItem* rankingPage = nullptr;
};
