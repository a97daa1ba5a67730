#pragma once

#include <QDateTime>
#include <QTimeZone>

#include "engine/Ambient.h"
#include "engine/Basics.h"

/// The only source of time: a stopwatch, the device's calendar, and the alarm that starts the next frame.
class Clock : public Ambient<Clock> {
public:
    virtual ~Clock() = default;

    /// Seconds since some fixed moment. Changes to the device's date do not touch it.
    virtual Seconds Elapsed() const = 0;
    virtual QDateTime UtcNow() const = 0;
    virtual QTimeZone TimeZone() const = 0;

    /// Replaces the alarm. A delay of `Forever` switches it off.
    virtual void SetAlarm(Seconds delay, Action ring) = 0;
};
