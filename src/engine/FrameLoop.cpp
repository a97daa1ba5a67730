/*
 * Drives the engine from a single clock alarm: a frame brings both times up to date, does its work
 * and sets the alarm for the next. Between frames the loop is awake, with a frame coming at the
 * frame rate, or asleep until a deadline, which Wake can cut short. Pausing clears the alarm.
 */
#include "engine/FrameLoop.h"

namespace {

/// The most that game time gains over an interruption, however long it was.
constexpr Seconds MaxFrameStep = 0.1;

} // namespace

FrameLoop::FrameLoop(Clock& clock) : clock(clock), origin(clock.Elapsed()) { animations.install(); }

FrameLoop::~FrameLoop() {
    animations.uninstall();
    clock.SetAlarm(Forever, {});
}

void FrameLoop::Wake() {
    if (isAwake || isPaused) return;
    CatchUp();
    isAwake = true;
    SleepFor(TimeToNextFrame());
}

void FrameLoop::SetPaused(bool paused) {
    if (paused == isPaused) return;
    isPaused = paused;
    if (!paused) return Wake();

    CatchUp();
    isAwake = false;
    clock.SetAlarm(Forever, {});
    // With no sleep planned, the pause adds at most MaxFrameStep to game time.
    plannedSleep = 0;
}

void FrameLoop::RunFrame() {
    CatchUp();
    lastFrameTime = realTime;
    // A Wake from within the frame then returns at once and leaves the alarm to the last step
    // here.
    isAwake = true;

    lifecycle.BeginFrame();
    tweens.Advance(gameTime);
    if (animations.isRunning()) animations.advance();
    scheduler.RunDueSteps();
    lifecycle.EndFrame();

    if (!isPaused) SleepUntilNextDeadline();
}

void FrameLoop::CatchUp() {
    const Seconds now = clock.Elapsed() - origin;
    // A planned sleep counts in full: if one of 2 s lasts 10 s, game time gains 2.1 s and real
    // time 10 s.
    gameTime += std::min(now - realTime, plannedSleep + MaxFrameStep);
    realTime = now;
}

void FrameLoop::SleepUntilNextDeadline() {
    const bool isBusy = lifecycle.HasWork() || animations.isRunning();
    const Seconds idle = isBusy ? 0 : std::min(tweens.NextStart() - gameTime, scheduler.TimeToNextStep());
    const Seconds untilDeadline = realTime + idle - (clock.Elapsed() - origin);
    const Seconds untilFrame = TimeToNextFrame();

    // A deadline later than the next frame leaves the loop asleep, so that Wake can still bring a
    // frame sooner.
    isAwake = untilDeadline <= untilFrame;
    SleepFor(std::max(untilDeadline, untilFrame));
}

void FrameLoop::SleepFor(Seconds duration) {
    plannedSleep = duration;
    clock.SetAlarm(duration, [this] { RunFrame(); });
}

Seconds FrameLoop::TimeToNextFrame() const {
    return std::max(0.0, lastFrameTime + 1.0 / targetFrameRate - (clock.Elapsed() - origin));
}

qint64 FrameLoop::AnimationDriver::elapsed() const {
    return qRound64((FrameLoop::Current().GameTime() - startTime) * 1000);
}

void FrameLoop::AnimationDriver::start() {
    // Game time is stale after a sleep, and a start time taken from it would make the animation
    // jump ahead.
    FrameLoop::Current().Wake();
    startTime = FrameLoop::Current().GameTime();
    QAnimationDriver::start();
}
