#pragma once

#include "framework/Singleton.h"
#include "shell/theme/ColorEngineUtils.h"

/// The overlay of loading squares. It covers the change of scene and stays until the welcome intro.
class TransitionManager : public SingletonPersistent<TransitionManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* loadingSquares MEMBER loadingSquares)

public:
    void ShowLoadingAnimation();
    /// Fades the squares out, runs `callback`, and removes the overlay for good.
    void Destroy(Action callback);

protected:
    void OnActivated() override;

private:
    QQuickItem* loadingSquares = nullptr;
    QColor currentColor = ColorEngineUtils::DefaultColor;
};
