#pragma once

#include <QSoundEffect>
#include <map>

#include "platform/AudioOutput.h"

/// Plays through the system's default audio device. Without one it stays silent and does no work.
class QtAudioOutput : public IAudioOutput {
public:
    void Load(const QUrl& clip, double volume) override;
    void Play(const QUrl& clip) override;
    void Stop(const QUrl& clip) override;
    void SetMixerVolume(double decibels) override;

private:
    struct Player {
        QSoundEffect effect;
        double volume = 1;
    };

    std::map<QUrl, Player> players;
    double mixerGain = 1;
};
