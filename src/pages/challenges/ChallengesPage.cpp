/*
 * Binds the challenge slots to their rows, sorts the rows and sees a claim through to its payment.
 * A claim goes from the row to OnChallengeClaimed, which notes the reward and slot and opens the
 * popup. The popup reads both from the page when it activates, and pays the coins and marks the
 * slot once the player takes the offer.
 */
#include "pages/challenges/ChallengesPage.h"

#include "economy/CoinsWallet.h"
#include "engine/Graphic.h"
#include "shell/notices/BadgeManager.h"
#include "shell/popups/PopupManager.h"

namespace {

/// Won and waiting first, then the nearest to being won, then the claimed.
int RankOf(ChallengeStatus status) {
    switch (status) {
        case ChallengeStatus::Completed: return 0;
        case ChallengeStatus::InProgress: return 1;
        case ChallengeStatus::Claimed: return 2;
    }
    return 2;
}

} // namespace

void ChallengesPage::StartInit() {
    challengeEntries = Scene::FindAll<ChallengeEntry>(this);
    for (qsizetype i = 0; i < challengesData.size(); ++i) {
        // Rows and slots pair up by position, so there must be a row for each slot.
        challengeEntries.at(i)->LoadData(challengesData[i],
                                         [this](ChallengeDataSo& slot) { return OnChallengeClaimed(slot); });
    }
    // Counted after the loop, because LoadData initialises the slots and Statuses skips those that
    // are not. With 4 slots and 1 claimed the badge gains 3.
    const int waiting = TotalChallenges() - ClaimedChallenges();
    BadgeManager::Instance().IncreaseNotifications(BadgeName::Challenges, waiting);
}

void ChallengesPage::OnActivated() {
    PageData::OnActivated();
    OrderEntries();
}

void ChallengesPage::ApplicationPause(bool isPaused) {
    // A paused mobile app may be ended without further notice, so a pause saves as a quit does.
    if (isPaused) ApplicationQuit();
}

void ChallengesPage::ApplicationQuit() {
    for (const ChallengeDataSo* slot : challengesData) {
        if (slot->IsInitialised()) slot->SaveData();
    }
}

QList<ChallengeStatus> ChallengesPage::Statuses() const {
    QList<ChallengeStatus> statuses;
    for (const ChallengeDataSo* slot : challengesData) {
        if (slot->IsInitialised()) statuses.append(slot->Status());
    }
    return statuses;
}

bool ChallengesPage::OnChallengeClaimed(ChallengeDataSo& slot) {
    // Both are set before the popup opens, since its activation reads them.
    coinsReward = slot.CoinsReward();
    claimedSlot = &slot;
    if (!PopupManager::Instance().TryOpen(Popup::ChallengesReward)) return false;
    BadgeManager::Instance().DecreaseNotifications(BadgeName::Challenges, 1);
    return true;
}

void ChallengesPage::OrderEntries() {
    for (ChallengeEntry* entry : challengeEntries) entry->Refresh();
    QList<ChallengeEntry*> ordered = challengeEntries;
    // Equal rows keep their found order. Claimed, 0.2, Completed, 0.7 becomes Completed, 0.7, 0.2,
    // Claimed.
    std::ranges::stable_sort(ordered, [](const ChallengeEntry* a, const ChallengeEntry* b) {
        if (RankOf(a->Status()) != RankOf(b->Status())) return RankOf(a->Status()) < RankOf(b->Status());
        return a->Status() == ChallengeStatus::InProgress && a->ProgressValue() > b->ProgressValue();
    });
    for (qsizetype i = 1; i < ordered.size(); ++i) ordered[i]->stackAfter(ordered[i - 1]);
}

void ChallengesPopup::OnActivated() {
    PopupData::OnActivated();
    currentReward = challengesPage->CurrentReward();
    Graphic::SetNumber(rewardTextValue, currentReward);
    // Reward and slot are captured by value, so the offer keeps the claim it was made for. A
    // reward of 18 with a multiplier of 2 pays 36.
    claim->Offer([this, reward = currentReward, slot = challengesPage->ClaimedSlot()](int multiplier) {
        GrantCoins(reward * multiplier);
        if (slot) slot->ClaimChallenge();
        Close();
    });
}
