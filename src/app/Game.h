#pragma once

#include "engine/Stage.h"
#include "framework/save/Saves.h"
#include "framework/services/Localization.h"

/// One run of the game, on whatever clock it is given. The `PlatformServices` must be filled in first.
class Game {
public:
    Game(Clock& clock, QSize screenSize);

    static QUrl SceneAddress(const QString& name);
    /// Adds the font that the resource holds to those that texts can use, or logs why it cannot.
    static void LoadFont(const QString& resource);

    /// Shows the first scene. The loading scene goes on from there by itself.
    void Launch(const QUrl& scene = SceneAddress("LoadingScene"));
    /// Puts the frame-time read-out in front of every scene.
    void ShowFrameTimes();

    Stage stage;
    Localization localization{stage.Engine()};
};
