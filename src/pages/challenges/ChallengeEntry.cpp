/*
 * Fills one challenge row from its slot and keeps it current until it is claimed. LoadData sets
 * the starting look and ends in Refresh, which reads the slot again on each activation. A press
 * runs ClaimChallenge, which asks the callback given to LoadData and, if that agrees, lets
 * ShowClaimed swap the progress and button for the claimed look.
 */
#include "pages/challenges/ChallengeEntry.h"

#include "engine/Graphic.h"
#include "engine/Scene.h"
#include "shell/InputGuard.h"

void ChallengeEntry::LoadData(ChallengeDataSo* slot, Claim claim) {
    challengeData = slot;
    onClaim = std::move(claim);
    challengeData->Initialise();
    claimButton->AssignClickEvent([this] { ClaimChallenge(); });
    status = challengeData->Status();
    Graphic::SetNumber(coinsValueText, challengeData->CoinsReward());
    if (status == ChallengeStatus::Claimed) {
        ShowClaimed();
    } else {
        Scene::SetActive(claimedIcon, false);
        Scene::SetActive(completedObject, false);
        Scene::SetActive(coinsObject, true);
        Scene::SetActive(claimButton, true);
    }
    Refresh();
}

void ChallengeEntry::Refresh() {
    if (!challengeData) return;
    Graphic::SetText(descriptionText, challengeData->GetLocalizedDescription());
    // Claimed is final for the row. The slot itself is marked only when the popup pays, so reading
    // its status here before that would bring the button back.
    if (status == ChallengeStatus::Claimed) return;

    status = challengeData->Status();
    Scene::SetActive(progressObject, true);
    Graphic::SetText(progressText, challengeData->ProgressText());
    progressFill->setProperty("fill", challengeData->ProgressValue());
    descriptionText->setProperty("verticalAlignment", Qt::AlignTop);
    claimButton->SetActiveStatus(status == ChallengeStatus::Completed && !challengeData->IsStandIn());
}

void ChallengeEntry::OnActivated() { Refresh(); }

void ChallengeEntry::ClaimChallenge() {
    // The reward's popup would be refused during a transition, and the reward lost with it.
    if (status != ChallengeStatus::Completed || challengeData->IsStandIn() || IsPageOrPopupAnimating())
        return;
    // A refusal leaves the status Completed, so the player can press again.
    if (!onClaim(*challengeData)) return;
    status = ChallengeStatus::Claimed;
    ShowClaimed();
}

void ChallengeEntry::ShowClaimed() {
    Scene::SetActive(coinsObject, false);
    Scene::SetActive(claimButton, false);
    Scene::SetActive(progressObject, false);
    Scene::SetActive(claimedIcon, true);
    Scene::SetActive(completedObject, true);
    descriptionText->setProperty("verticalAlignment", Qt::AlignVCenter);
}
