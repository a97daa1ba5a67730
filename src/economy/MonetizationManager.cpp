/*
 * Prices hints, solutions and skips, sets the win reward, and decides which popup follows a
 * displayed puzzle. Amounts come from tables built on each call out of the current settings, with
 * the reduction applied to prices but not to rewards. The claim date, the rating date, the rating
 * target and the five-star flag are loaded in Setup, tested each time a puzzle is displayed, and
 * changed in memory before they are saved.
 */
#include "economy/MonetizationManager.h"

#include "engine/Log.h"
#include "framework/AnimationData.h"
#include "framework/GlobalEvents.h"
#include "framework/PlatformDataSo.h"
#include "framework/player/PlayerRecord.h"
#include "framework/puzzle/GameManager.h"
#include "framework/save/Saves.h"
#include "framework/services/AnalyticsServices.h"
#include "framework/utility/DelayedActions.h"
#include "framework/utility/TimeUtility.h"
#include "shell/popups/PopupManager.h"

namespace {

PuzzleCategory CurrentCategory() { return GameManager::Instance().Category(); }

PuzzleDifficulty CurrentDifficulty() { return GameManager::Instance().Difficulty(); }

namespace DailyReward = SavingData::DailyReward;
namespace RateUsData = SavingData::RateUsData;

constexpr char SaveFailed[] = "Fail to save ";

// Without a player record the count is 0, which keeps both popups away while their required counts
// are above zero.
int SolvedPuzzles() { return PlayerRecord::Exists() ? PlayerRecord::Current().SolvedPuzzles() : 0; }

/// The popup follows the page that shows the puzzle once that has slid in. Whatever happens meanwhile, it is
/// not called off.
void ScheduleOpening(Popup popup) {
    DelayedActions::DelayAction([popup] { PopupManager::Instance().TryOpen(popup); },
                                AnimationData::Navigation::EntryDuration + 0.2);
}

/// The stores whose apps can ask for a review without leaving the game.
bool HasInAppReview(Platform platform) {
    return platform == Platform::GooglePlay || platform == Platform::GooglePlayPremium ||
           platform == Platform::AppStore || platform == Platform::AppStoreChina;
}

} // namespace

int MonetizationManager::HintPrice(PuzzleCategory category, PuzzleDifficulty difficulty) const {
    // The table is built anew on each call, so a changed default or reduction counts from the next
    // price on. With the default of 75 and a reduction of 50 percent, the price is 37.5, rounded
    // to 38.
    const AmountTable hintPrices{hintDefaultValue, customHintPrices};
    return ReducedPrice(hintPrices.AmountFor(category, difficulty), priceReduction);
}

int MonetizationManager::HintPrice() const { return HintPrice(CurrentCategory(), CurrentDifficulty()); }

int MonetizationManager::SolutionPrice() const {
    const AmountTable solutionPrices{solutionDefaultValue, customSolutionPrices};
    return ReducedPrice(solutionPrices.AmountFor(CurrentCategory(), CurrentDifficulty()), priceReduction);
}

int MonetizationManager::SkipPrice(PuzzleCategory category, PuzzleDifficulty difficulty) const {
    // Unlike hints and solutions, skips also have amounts by difficulty for every category. These
    // are tried after the category's own and before skipDefaultValue.
    const AmountTable skipPrices{skipDefaultValue, customSkipPrices, defaultSkipPrices};
    return ReducedPrice(skipPrices.AmountFor(category, difficulty), priceReduction);
}

int MonetizationManager::SkipPrice() const { return SkipPrice(CurrentCategory(), CurrentDifficulty()); }

int MonetizationManager::WinReward() const {
    // The reduction is left out here: a reward of 10 stays 10 while prices are halved.
    const AmountTable winRewards{defaultWinReward, customWinRewards, defaultWinRewards};
    return winRewards.AmountFor(CurrentCategory(), CurrentDifficulty());
}

QVariantMap MonetizationManager::DefaultWinRewards() const {
    QVariantMap rewards;
    for (const DifficultyPrice& price : defaultWinRewards.difficultyPrices) {
        for (PuzzleDifficulty difficulty : price.difficulties)
            rewards.insert(NameOf(difficulty), price.coinsPrice);
    }
    return rewards;
}

void MonetizationManager::SetDefaultWinRewards(const QVariantMap& rewards) {
    // Filled aside and assigned only after every name was recognised, so one wrong name leaves the
    // earlier rewards whole. A value that is not a number becomes 0 coins.
    CoinsPriceData byDifficulty;
    for (const auto& [name, coins] : rewards.asKeyValueRange()) {
        const std::optional<PuzzleDifficulty> difficulty = ValueNamed<PuzzleDifficulty>(name);
        if (!difficulty)
            return Log::Error("No difficulty is named " + name + ", so the win rewards stay as they were");
        byDifficulty.difficultyPrices.append({{*difficulty}, coins.toInt()});
    }
    defaultWinRewards = byDifficulty;
}

QDateTime MonetizationManager::DailyRewardClaimedDate() const {
    // Empty text means that no claim is known, and it must not reach the parser.
    if (dailyRewardClaimedDate.isEmpty()) return NeverClaimed;
    return TimeUtility::ParseDateTime(dailyRewardClaimedDate, true);
}

void MonetizationManager::SaveRateUsShowed() {
    rateUsShowedDate = TimeUtility::NowAsSaveText();
    Saves::TrySave(RateUsData::FileName, RateUsData::RateUsShowedDateKey, rateUsShowedDate, SaveFailed,
                   Merge::Larger);
}

void MonetizationManager::RateStar(int starIndex) {
    // Index 4 is the fifth star. It stops CanShowRateUs for good, while a lower rating moves the
    // target of solved puzzles instead, so the player can be asked again later.
    if (starIndex == 4) {
        fiveStarsGiven = true;
        Saves::TrySave(RateUsData::FileName, RateUsData::FiveStarsGivenKey, fiveStarsGiven, SaveFailed);
        // On other platforms the five stars are still saved, but no store review is requested.
        if (HasInAppReview(PlatformDataSo::Release().currentPlatform))
            PlatformServices::Current().handset->RequestStoreReview();
    } else {
        // Counted wide, so that a target edited by hand cannot run past the largest count.
        const qint64 target = qint64{currentRateUsTarget} + qint64{rateUsIncreaseTarget} * (5 - starIndex);
        // Clamped while still 64 bits wide, since narrowing first would already have lost the true
        // value.
        currentRateUsTarget = static_cast<int>(
            std::clamp<qint64>(target, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        Saves::TrySave(RateUsData::FileName, RateUsData::CurrentRateTargetKey, currentRateUsTarget,
                       SaveFailed, Merge::Larger);
    }
    // Sent counting from one, so index 4 is reported as 5 stars.
    AnalyticsServices::SendEvent("RateGiven", {{"Stars", QString::number(starIndex + 1)}});
}

void MonetizationManager::SaveDailyRewardGiven() {
    // The field changes before the write, so even if saving fails the reward is not due again in
    // this run until the interval has passed.
    dailyRewardClaimedDate = TimeUtility::NowAsSaveText();
    Saves::TrySave(DailyReward::FileName, DailyReward::DailyRewardLastDateKey, dailyRewardClaimedDate,
                   SaveFailed, Merge::Larger);
}

void MonetizationManager::OnActivated() {
    ListenWhileActive(GlobalEvents::GamePlay::OnPuzzleDisplayed, this,
                      [this](GamePlayType, PuzzleCategory, PuzzleDifficulty) { OnPuzzleDisplayed(); });
}

void MonetizationManager::Setup() {
    LoadDailyRewardData();
    LoadRateUsData();
}

void MonetizationManager::OnPuzzleDisplayed() {
    // At most one popup follows a puzzle, and the daily reward goes first. A rating request that
    // is also due waits for a later puzzle, when it is judged again.
    if (CanShowDailyReward()) {
        ScheduleOpening(Popup::DailyReward);
    } else if (CanShowRateUs()) {
        ScheduleOpening(Popup::RateUs);
    }
}

bool MonetizationManager::CanShowDailyReward() {
    // A reward whose date cannot be read may have been taken already: it waits until the date can be read.
    if (Saves::IsUnread(DailyReward::FileName, DailyReward::DailyRewardLastDateKey)) LoadDailyRewardData();
    // Asked a second time because the reload just above may have failed too. The next displayed
    // puzzle tries again.
    if (Saves::IsUnread(DailyReward::FileName, DailyReward::DailyRewardLastDateKey)) return false;
    // Never claimed counts as due, and the short circuit keeps the empty text from being parsed.
    // With an interval of 24, a claim 23 hours old is not due and one 24 hours old is.
    const bool isDue = dailyRewardClaimedDate.isEmpty() ||
                       TimeUtility::HoursDifference(TimeUtility::ParseDateTime(dailyRewardClaimedDate, true),
                                                    TimeUtility::UtcNow()) >= dailyRewardHoursInterval;
    return isDue && SolvedPuzzles() >= dailyRewardMinPuzzlesRequired;
}

bool MonetizationManager::CanShowRateUs() const {
    // The delay runs from the last time the request was shown, whether or not a rating was given.
    // With the defaults, a player with 5 solved puzzles who was asked two days ago is not asked
    // today.
    const bool isDue = rateUsShowedDate.isEmpty() ||
                       TimeUtility::DaysDifference(TimeUtility::ParseDateTime(rateUsShowedDate, true),
                                                   TimeUtility::UtcNow()) >= rateUsDaysDelay;
    return !fiveStarsGiven && SolvedPuzzles() >= currentRateUsTarget && isDue;
}

void MonetizationManager::LoadDailyRewardData() {
    Saves::TryLoad(DailyReward::FileName, DailyReward::DailyRewardLastDateKey, dailyRewardClaimedDate, {},
                   "Fail to load daily reward data: ");
    // The repair changes the text in place and answers whether it did, so the file is written only
    // when there is something to correct.
    if (TimeUtility::RepairTimestamp(dailyRewardClaimedDate))
        Saves::TrySave(DailyReward::FileName, DailyReward::DailyRewardLastDateKey, dailyRewardClaimedDate,
                       SaveFailed);
}

void MonetizationManager::LoadRateUsData() {
    const QString logPrefix = "Fail to load rate us data: ";
    Saves::TryLoad(RateUsData::FileName, RateUsData::FiveStarsGivenKey, fiveStarsGiven, false, logPrefix);
    // Until a target has been saved, the configured minimum stands in for it. The field's own
    // initial 0 would let the request come before any puzzle was solved.
    Saves::TryLoad(RateUsData::FileName, RateUsData::CurrentRateTargetKey, currentRateUsTarget,
                   rateUsMinPuzzlesRequired, logPrefix);
    Saves::TryLoad(RateUsData::FileName, RateUsData::RateUsShowedDateKey, rateUsShowedDate, {}, logPrefix);
    if (TimeUtility::RepairTimestamp(rateUsShowedDate))
        Saves::TrySave(RateUsData::FileName, RateUsData::RateUsShowedDateKey, rateUsShowedDate, SaveFailed);
}
