#pragma once

#include "framework/Singleton.h"

SCENE_ENUM(SoundName, GeneralClick, Switch, Key, Alert, WinPage, Roulette);

/// One named clip. In the scene it stands inside the `AudioManager`.
class Sound : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SoundName soundName MEMBER soundName REQUIRED)
    Q_PROPERTY(QUrl clip MEMBER clip REQUIRED)
    Q_PROPERTY(double volume MEMBER volume)

public:
    SoundName soundName = SoundName::GeneralClick;
    QUrl clip;
    double volume = 0.75;
};

/// Plays the game's sound effects, unless the player has switched the Sound option off.
class AudioManager : public Singleton<AudioManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    void PlaySound(SoundName soundName) const;
    void StopSound(SoundName soundName) const;
    Q_INVOKABLE void UpdateAudioMixerVolume(bool trueState);

protected:
    void OnCreated() override;

private:
    const Sound* AudibleSound(SoundName soundName) const;

    QList<Sound*> sounds;
};

/// What the player hears and feels on touching a piece of a board or a switch.
void GiveTouchFeedback(SoundName soundName = SoundName::Key);
