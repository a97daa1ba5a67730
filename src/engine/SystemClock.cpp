/*
 * Tells monotonic time since construction, UTC and the system zone, and runs one single-shot
 * alarm.
 */
#include "engine/SystemClock.h"

#include <chrono>

SystemClock::SystemClock() {
    stopwatch.start();
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    // The action is moved out before it runs, so that it can set the next alarm from within
    // itself.
    alarm.callOnTimeout([this] { std::exchange(onAlarm, {})(); });
}

Seconds SystemClock::Elapsed() const { return static_cast<double>(stopwatch.nsecsElapsed()) / 1e9; }

QDateTime SystemClock::UtcNow() const { return QDateTime::currentDateTimeUtc(); }

QTimeZone SystemClock::TimeZone() const { return QTimeZone::systemTimeZone(); }

void SystemClock::SetAlarm(Seconds delay, Action ring) {
    onAlarm = std::move(ring);
    if (delay == Forever) {
        alarm.stop();
    } else {
        // Rounds up, as truncation would ring too early: 0.0161 s becomes 17 ms.
        alarm.start(std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<Seconds>(delay)));
    }
}
