#pragma once

#include <QAnimationDriver>

#include "engine/Clock.h"
#include "engine/Lifecycle.h"
#include "engine/Scheduler.h"
#include "engine/TweenPlayer.h"

/// Owns game time and real time, runs the frames, and sleeps whenever nothing is due.
///
/// A frame runs first-frame set-ups, tweens, Qt's own animations and scheduled steps, in that order, and
/// ends by deleting what was destroyed. Time stands still between frames, so a tween and a wait of equal
/// length that start together also end in the same frame, the tween first.
class FrameLoop : public Ambient<FrameLoop> {
public:
    explicit FrameLoop(Clock& clock);
    ~FrameLoop();

    /// Leaves out the time that the app spent paused or stalled.
    Seconds GameTime() const { return gameTime; }
    Seconds RealTime() const { return realTime; }

    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

    /// Asks for a frame, and brings both times up to date if the loop was asleep.
    void Wake();

    /// No frame runs while the app is paused.
    void SetPaused(bool paused);

private:
    /// Steps Qt's animations (lists, particles) by game time.
    class AnimationDriver : public QAnimationDriver {
    public:
        qint64 elapsed() const override;

    private:
        void start() override;

        Seconds startTime = 0;
    };

    void RunFrame();
    void CatchUp();
    void SleepUntilNextDeadline();
    void SleepFor(Seconds duration);
    Seconds TimeToNextFrame() const;

    Clock& clock;
    const Seconds origin;
    Seconds gameTime = 0;
    Seconds realTime = 0;
    Seconds lastFrameTime = -Forever;
    Seconds plannedSleep = Forever;
    int targetFrameRate = 60;
    bool isAwake = false;
    bool isPaused = false;

    Lifecycle lifecycle;
    TweenPlayer tweens;
    Scheduler scheduler;
    AnimationDriver animations;
};
