#pragma once

#include <optional>

#include "engine/Node.h"
#include "engine/SceneLoad.h"

/// Runs the loading scene: it loads the main scene in the background while fading in, then switches to it.
class LoadingManager : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* background MEMBER background REQUIRED)

protected:
    void Setup() override;

private:
    void WaitForMainScene();
    void ActivateMainScene();

    QQuickItem* background = nullptr;
    std::optional<SceneLoad> mainScene;
};
