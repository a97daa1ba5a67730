#pragma once

#include "framework/player/PlayerProfile.h"
#include "shell/navigation/PageData.h"

/// Lets the player choose a name and an avatar, and holds both for the whole game.
class ProfilePage : public PageData, public PlayerProfile {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* usernameInput MEMBER usernameInput REQUIRED)
    Q_PROPERTY(int longestName READ LongestNameAllowed CONSTANT)

public:
    /// Saves the typed name, if it will do, and goes back. An avatar is saved as soon as it is tapped.
    Q_INVOKABLE void Button_Save();

protected:
    void AwakeInit() override;
    void StartInit() override;
    void OnActivated() override;

private:
    int LongestNameAllowed() const { return LongestName; }

    QQuickItem* usernameInput = nullptr;
};
