#pragma once

#include "engine/Ambient.h"
#include "engine/Tween.h"

/// Holds the playing tweens and advances them in the order they were started.
class TweenPlayer : public Ambient<TweenPlayer> {
public:
    void Play(std::shared_ptr<Tween> tween);

    /// Hands a tween over to a sequence.
    std::shared_ptr<Tween> Take(const Tween& tween);

    void KillByTarget(const QObject* target);
    void KillById(const void* id);
    void CompleteById(const void* id);

private:
    friend class FrameLoop;

    void Advance(Seconds gameTime);

    /// The game time from which frames are needed; in the past while something moves.
    Seconds NextStart() const;

    std::vector<std::shared_ptr<Tween>> playing;
};
