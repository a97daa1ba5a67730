/*
 * Implements `Clock` on Qt timers. There is one timer and one action, so a new alarm replaces the
 * pending one.
 */
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "engine/Clock.h"

/// The device's own clock.
class SystemClock : public Clock {
public:
    SystemClock();

    Seconds Elapsed() const override;
    QDateTime UtcNow() const override;
    QTimeZone TimeZone() const override;
    void SetAlarm(Seconds delay, Action ring) override;

private:
    QElapsedTimer stopwatch;
    QTimer alarm;
    Action onAlarm;
};
