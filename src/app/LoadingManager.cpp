/*
 * Works as a chain of callbacks: Setup starts the load and the fade, the end of the fade shows the
 * loading animation and begins a wait, and the end of the wait activates the scene. A load that
 * finishes early still waits for the fade.
 */
#include "app/LoadingManager.h"

#include "app/Game.h"
#include "engine/Tweens.h"
#include "framework/services/DynamicFPSManager.h"
#include "framework/utility/DelayedActions.h"
#include "shell/launch/TransitionManager.h"

namespace {

constexpr char MainSceneName[] = "PlayScene";
constexpr Seconds FadeDuration = 0.3;

} // namespace

void LoadingManager::Setup() {
    DynamicFPSManager::MaxDynamicFPS();
    // Must be set before the wait begins, because the later steps use it unchecked.
    mainScene.emplace(Game::SceneAddress(MainSceneName));
    Tweens::Fade(background, 1, FadeDuration, Ease::InSine).OnComplete([this] { WaitForMainScene(); });
}

void LoadingManager::WaitForMainScene() {
    TransitionManager::Instance().ShowLoadingAnimation();
    DelayedActions::DelayUntilTrue([this] { ActivateMainScene(); }, [this] { return mainScene->IsDone(); },
                                   this);
}

void LoadingManager::ActivateMainScene() {
    if (!mainScene->Error().isEmpty()) Log::Error("Failed to load scene: " + mainScene->Error());
    mainScene->Activate();
    Log::Info("Play scene loaded!");
}
