#pragma once

#include <QUrl>

/// Plays short clips through one mixer. Nobody is told when a clip ends.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;

    virtual void Load(const QUrl& clip, double volume) = 0;
    /// Starts a loaded clip from its beginning, even if it is playing.
    virtual void Play(const QUrl& clip) = 0;
    virtual void Stop(const QUrl& clip) = 0;
    virtual void SetMixerVolume(double decibels) = 0;
};
