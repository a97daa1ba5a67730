#pragma once

#include "framework/player/GameOptions.h"
#include "shell/navigation/PageData.h"

/// Holds the option switches, and through them serves the options to the whole game.
class SettingsPage : public PageData, public GameOptions {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AwakeInit() override;
};
