#pragma once

#include "framework/player/GameOptions.h"
#include "shell/navigation/PageData.h"
#include "shell/widgets/CustomClickAnimation.h"

/// Holds the option switches, and through them serves the options to the whole game.
class SettingsPage : public PageData, public GameOptions {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CustomClickAnimation* privacySettings MEMBER privacySettings REQUIRED)
    /// The game's language, as it names itself.
    Q_PROPERTY(QString languageName READ LanguageName NOTIFY LanguageNameChanged)

signals:
    void LanguageNameChanged();

protected:
    void AwakeInit() override;
    void Setup() override;

private:
    static QString LanguageName();

    CustomClickAnimation* privacySettings = nullptr;
};
