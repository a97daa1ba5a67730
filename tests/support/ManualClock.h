#pragma once

#include "engine/Clock.h"

/// A clock that moves only when it is told to.
class ManualClock : public Clock {
public:
    Seconds Elapsed() const override { return elapsed; }
    QDateTime UtcNow() const override { return dateAtZero.addMSecs(qRound64(elapsed * 1000)); }
    QTimeZone TimeZone() const override { return zone; }

    void SetAlarm(Seconds delay, Action ring) override {
        alarmTime = elapsed + delay;
        onAlarm = std::move(ring);
    }

    /// Changes the device's date, as a player would in its settings.
    void SetDate(const QDateTime& now) { dateAtZero = now.toUTC().addMSecs(-qRound64(elapsed * 1000)); }
    void SetTimeZone(const QTimeZone& newZone) { zone = newZone; }

    /// False while the game sleeps with nothing to wake up for.
    bool IsAlarmSet() const { return alarmTime != Forever; }

    /// Moves on to the alarm and rings it, or to `limit` if that comes first. Answers whether it rang.
    bool AdvanceToAlarm(Seconds limit) {
        const bool rings = IsAlarmSet() && HasReached(limit, alarmTime);
        elapsed = std::max(elapsed, rings ? alarmTime : limit);
        if (!rings) return false;

        alarmTime = Forever;
        std::exchange(onAlarm, {})();
        return true;
    }

private:
    Seconds elapsed = 0;
    Seconds alarmTime = Forever;
    Action onAlarm;
    QDateTime dateAtZero{QDate(2025, 3, 5), QTime(12, 0), Qt::UTC};
    QTimeZone zone = QTimeZone::utc();
};
