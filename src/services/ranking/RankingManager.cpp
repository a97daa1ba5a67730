/*
 * Runs the player's upload and the reading of the boards as chains of asynchronous steps, each of
 * which calls the next when it succeeds. An upload logs in, then sends the name and the scores
 * that differ from the saved record; the reads follow once it has finished. Requests that go
 * through Asking share one way of recording success and failure, and a failure ends its chain. One
 * flag keeps uploads from overlapping, and results leave as global events.
 */
#include "services/ranking/RankingManager.h"

#include <QFile>
#include <QRegularExpression>

#include "framework/GlobalEvents.h"
#include "framework/player/PlayerProfile.h"
#include "framework/player/PlayerRecord.h"
#include "framework/utility/DelayedActions.h"
#include "platform/PlatformServices.h"
#include "services/ranking/RankingUtils.h"
#include "shell/notices/BadgeManager.h"

namespace {

using DelayedActions::DelayAction;
using RankingUtils::GetNameByStatistics;

constexpr int TopCount = 100;

ILeaderboards& Backend() { return *PlatformServices::Current().leaderboards; }

/// Runs steps one after another, each starting the next when it has succeeded.
void RunChain(QList<std::function<void(Action)>> steps) {
    // A step that never calls its Action ends the chain there, which is how a failed request stops
    // those after it. A step with nothing to do must therefore still call it.
    if (steps.isEmpty()) return;
    const auto first = steps.takeFirst();
    first([steps] { RunChain(steps); });
}

} // namespace

template <class... Result, class OnSuccess>
Requester<Result...> RankingManager::Asking(RankingError error, OnSuccess onSuccess) {
    // The status is cleared before onSuccess runs, since that may start the next step, and an
    // error set there must not be wiped.
    const auto succeed = [this, onSuccess](const Result&... result) {
        errorStatus = RankingError::NoError;
        onSuccess(result...);
    };
    // The comparison below relies on the order of the enum: the errors of login, name and score
    // must not come after SendScoreError, or a failed upload would keep the flag set and block
    // later ones.
    const auto fail = [this, error](const QString& report) {
        Log::Info(NameOf(error) + ": " + report);
        // A failed read says nothing about an upload, which must not be overtaken by a second one.
        if (error <= RankingError::SendScoreError) sendRequestInProgress = false;
        Fail(error);
    };
    return {this, succeed, fail};
}

QUrl RankingManager::FlagSprite(const QString& flagCode) {
    // Other players' codes are free text, and must not lead anywhere but to a flag.
    static const QRegularExpression twoLetters("\\A[a-z]{2}\\z");
    // A code such as "PL" is lowered first and becomes qrc:/flags/pl.png, provided that picture is
    // in the resources. QFile wants the ":/" form of the path and QUrl the "qrc:/" one.
    const QString path = ":/flags/" + flagCode.toLower() + ".png";
    return twoLetters.match(flagCode.toLower()).hasMatch() && QFile::exists(path) ? QUrl("qrc" + path)
                                                                                  : QUrl();
}

void RankingManager::SendData(Action callback) {
    // Until the record can be read, nobody knows whether the player asked for their data to be deleted.
    if (sent.IsUnread()) sent.LoadData();
    // Returning here does not run the callback, nor does a failed step later on. A caller that has
    // to know must check these conditions itself.
    if (sendRequestInProgress || sent.IsUnread() || sent.rankingDataDeleted) return;
    sendRequestInProgress = true;

    // As the last step it ignores the Action it is given. The flag is released before the
    // callback, so that the callback may start another upload.
    const auto finish = [this, callback](const Action&) {
        sendRequestInProgress = false;
        RunIfSet(callback);
    };
    // Login must come first: a changed player id resets the saved name and scores, and the two
    // steps after it compare against those.
    RunChain({std::bind_front(&RankingManager::Login, this),
              std::bind_front(&RankingManager::UpdateUsername, this),
              std::bind_front(&RankingManager::SendScore, this), finish});
}

void RankingManager::GetLeaderboard() {
    if (!Backend().IsReachable()) return Fail(RankingError::NoInternet);
    // Opening the boards withdraws an earlier deletion request. With the flag still set, SendData
    // would return without a word and the reads would never start.
    SaveRankingData(false);
    if (sent.IsUnread()) sent.LoadData();
    // SendData would also stop on an unread record, but silently; here the failure is reported to
    // the listeners.
    if (sent.IsUnread()) {
        Log::Info("What the rankings were told could not be read, so nothing is sent to them");
        return Fail(RankingError::LoginError);
    }

    if (sendRequestInProgress) {
        // Waits for the running upload to end, well or badly, and then starts over from the top.
        // What that upload managed to save is not sent again without need.
        DelayedActions::DelayUntilFalse([this] { GetLeaderboard(); },
                                        [this] { return sendRequestInProgress; }, rankingPage);
    } else {
        SendData([this] { CallRankingOrder(); });
    }
}

void RankingManager::ResumeFromError() {
    // Errors from GetCurrentPlayerDailyError onwards in the enum do not start the loading again.
    if (errorStatus < RankingError::GetCurrentPlayerDailyError) GetLeaderboard();
}

void RankingManager::OnCreated() { sent.LoadData(); }

void RankingManager::Setup() { BadgeManager::Instance().IncreaseNotifications(BadgeName::Ranking, 1); }

void RankingManager::Login(Action success) {
    // Nothing sets tokenValid back to false, so one successful login serves this object for good.
    if (tokenValid) return success();

    Backend().Login(
        Asking<PlayerAccount>(RankingError::LoginError, [this, success](const PlayerAccount& account) {
            Log::Info("Login completed!");
            tokenValid = true;
            sent.SaveAccount(account);
            success();
        }));
}

void RankingManager::UpdateUsername(Action success) {
    // A name that stands in for one that could not be read is nobody's.
    if (!PlayerProfile::Current().IsKnown()) return success();
    const QString name = PlayerProfile::Current().Username();
    const int avatar = PlayerProfile::Current().AvatarIndex();
    // Skipping still calls success, so the scores are sent even when the name is unchanged.
    if (name == sent.username && avatar == sent.avatarIndex) return success();

    // Name and avatar are captured by value, so what is saved as sent is what was sent, even if
    // the profile changes during the delay.
    const auto requester = Asking(RankingError::UsernameUpdateError, [=, this] {
        Log::Info("Display name updated!");
        sent.SaveUsernameData(name, avatar);
        success();
    });
    DelayAction([=] { Backend().UpdateDisplayName(RankingUtils::DisplayName(name, avatar), requester); },
                requestDelay);
}

void RankingManager::SendScore(Action success) {
    // Points that count this run's alone would lower the player's scores.
    if (!PlayerRecord::Current().ArePointsKnown()) return success();
    // One snapshot serves both the request and the record. Points earned while the request is
    // under way still differ from the record, and so go out with the next upload.
    const PointsData points = PlayerRecord::Current().GetPointsData();
    const QList<Statistic> statistics = StatisticsToSend(points);
    if (statistics.isEmpty()) return success();

    const auto requester = Asking(RankingError::SendScoreError, [=, this] {
        Log::Info("Score updated!");
        // Set only on success, so after a failure the daily and weekly scores are sent again in
        // the same run.
        wereScoresSentThisRun = true;
        sent.SaveScore(points);
        success();
    });
    DelayAction([=] { Backend().UpdateStatistics(statistics, requester); }, requestDelay);
}

QList<Statistic> RankingManager::StatisticsToSend(const PointsData& points) const {
    QList<Statistic> statistics;
    const auto add = [&](const QString& period, const char* name, int value) {
        Log::Info(period + " score needs update!");
        statistics.append({name, value});
    };

    // The daily and weekly boards may have been emptied since the last run, so they are sent in each.
    if (!wereScoresSentThisRun || sent.dailyScore != points.dailyPoints || points.dailyPointsWasReseted) {
        add("Daily", LeaderboardNames::Daily, points.dailyPoints);
    }
    if (!wereScoresSentThisRun || sent.weeklyScore != points.weeklyPoints || points.weeklyPointsWasReseted) {
        add("Weekly", LeaderboardNames::Weekly, points.weeklyPoints);
    }
    // An unchanged total is sent only when it is 0 and no scores have gone out this run. With 50,
    // 200 and 900 both saved and current, a new run's first upload holds the daily 50 and weekly
    // 200 but not the total 900.
    if ((!wereScoresSentThisRun && points.totalPoints == 0) || sent.totalScore != points.totalPoints) {
        add("Total", LeaderboardNames::Global, points.totalPoints);
    }
    return statistics;
}

void RankingManager::CallRankingOrder() {
    QList<std::function<void(Action)>> reads;
    // The outer loop is over the kind of read, so every top 100 comes before the first own entry.
    // GetCurrentPlayerRanking depends on that, as it skips boards where the list already held the
    // player. One failed read drops the rest.
    for (const auto read : {&RankingManager::GetTop100Ranking, &RankingManager::GetCurrentPlayerRanking}) {
        for (const auto statistic : AllValuesOf<RankingStatisticsName>())
            reads.append(std::bind_front(read, this, statistic));
    }
    RunChain(reads);
}

void RankingManager::GetTop100Ranking(RankingStatisticsName statistic, Action success) {
    // Forgotten before the request, so that an earlier result cannot hide the player's own entry
    // after they have dropped out of the list.
    boardsWithPlayerInTop100.erase(statistic);
    const auto requester = Asking<LeaderboardEntries>(RankingUtils::Top100ErrorByStatsName(statistic),
                                                      [=, this](const LeaderboardEntries& entries) {
                                                          OnGetTop100Ranking(statistic, entries);
                                                          success();
                                                      });
    DelayAction([=] { Backend().ReadTop(GetNameByStatistics(statistic), TopCount, requester); }, requestDelay,
                rankingPage);
}

void RankingManager::OnGetTop100Ranking(RankingStatisticsName statistic, const LeaderboardEntries& entries) {
    Log::Info("Top 100 downloaded: " + NameOf(statistic));
    GlobalEvents::Ranking::Top100PlayersLoaded(entries, statistic);

    // Login has stored the id by now, so the player's row can be found in the list and passed on
    // without a request of its own.
    const auto own = std::ranges::find(entries, sent.rankingId, &LeaderboardEntry::playerId);
    if (own != entries.end()) {
        boardsWithPlayerInTop100.insert(statistic);
        Log::Info("Current user in top 100: " + NameOf(statistic));
        GlobalEvents::Ranking::CurrentPlayerLoaded(*own, statistic);
    }
    BadgeManager::Instance().DecreaseNotifications(BadgeName::Ranking, 1);
}

void RankingManager::GetCurrentPlayerRanking(RankingStatisticsName statistic, Action success) {
    if (boardsWithPlayerInTop100.contains(statistic)) return success();

    const auto onRead = [=](const LeaderboardEntries& entries) {
        Log::Info("Current player data downloaded: " + NameOf(statistic));
        // An empty answer is not an error: no event is sent for this board, and the chain goes on.
        if (!entries.isEmpty()) GlobalEvents::Ranking::CurrentPlayerLoaded(entries.first(), statistic);
        success();
    };
    const auto requester =
        Asking<LeaderboardEntries>(RankingUtils::CurrentPlayerErrorByStatsName(statistic), onRead);
    DelayAction([=] { Backend().ReadOwnEntry(GetNameByStatistics(statistic), requester); }, requestDelay,
                rankingPage);
}

void RankingManager::Fail(RankingError error) {
    // Set before the event, so that a listener calling ResumeFromError at once finds the new
    // error.
    errorStatus = error;
    GlobalEvents::Ranking::RankingError(error);
}
