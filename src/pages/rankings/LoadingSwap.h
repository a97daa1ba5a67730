#pragma once

#include "engine/Scene.h"
#include "engine/Tweens.h"

/// A waiting indicator that gives way to what was waited for.
namespace LoadingSwap {

inline void ShowLoading(QQuickItem* loading, QQuickItem* data) {
    Tweens::Kill(loading);
    Tweens::Kill(data);
    loading->setOpacity(1);
    Scene::SetActive(loading, true);
    Scene::SetActive(data, false);
}

inline void FadeToData(QQuickItem* loading, QQuickItem* data) {
    constexpr Seconds Duration = 0.45;
    Tweens::FadeOut(loading, Duration, Ease::InOutCubic,
                    [data] { Tweens::FadeIn(data, Duration, Ease::InOutCubic); });
}

} // namespace LoadingSwap
