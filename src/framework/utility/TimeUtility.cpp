/*
 * Reads the time from the engine's clock, converts it to and from the saved text form, and counts
 * whole units between two times. Parsing and repair both rest on `ToSaveText`: a text is sound
 * only if writing its parsed time again gives the same text.
 */
#include "framework/utility/TimeUtility.h"

#include <chrono>

#include "engine/Clock.h"
#include "engine/Log.h"

namespace {

using namespace std::chrono;

template <class Unit, class Precision = minutes>
int Difference(const QDateTime& from, const QDateTime& to) {
    const auto cut = [](const QDateTime& time) {
        // Cutting comes before subtracting: from 10:00:59 to 10:01:00 counts as one minute, though
        // only a second has passed.
        return floor<Precision>(milliseconds(time.toMSecsSinceEpoch()));
    };
    // The cast drops the remainder, so 47 hours are 1 day.
    const qint64 count = duration_cast<Unit>(cut(to) - cut(from)).count();
    // Clamped while still 64 bits wide, so a huge span ends at the largest int instead of
    // overflowing.
    return static_cast<int>(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

} // namespace

namespace TimeUtility {

QDateTime UtcNow() { return Clock::Current().UtcNow(); }

QDateTime LocalNow() { return UtcNow().toTimeZone(Clock::Current().TimeZone()); }

int CurrentLocalYear() { return LocalNow().date().year(); }

int CurrentLocalMonth() { return LocalNow().date().month(); }

int CurrentLocalDay() { return LocalNow().date().day(); }

// Converted first, because the closing Z in the format is plain text that marks the time as UTC.
QString ToSaveText(const QDateTime& time) { return time.toUTC().toString(DateSaveFormat); }

QString NowAsSaveText() { return ToSaveText(UtcNow()); }

bool RepairTimestamp(QString& text) {
    if (text.isEmpty()) return false;
    // A sound text comes back unchanged; a damaged one is parsed as now and so comes back
    // different.
    const QString sound = ToSaveText(ParseDateTime(text, true));
    // `exchange` stores the new text and returns the old one for the comparison.
    return std::exchange(text, sound) != sound;
}

QDateTime ParseDateTime(const QString& dateTimeString, bool toUtc) {
    // A time such as 10:00:00+02:00 parses, but is written back as 08:00:00Z and is therefore
    // refused.
    QDateTime time = QDateTime::fromString(dateTimeString, Qt::ISODate);
    // Qt reads many more forms than the one that the game writes.
    if (!time.isValid() || ToSaveText(time) != dateTimeString) {
        Log::Warning(dateTimeString.isNull()
                         ? QString("General exception for: . Exception: there is no text")
                         : QString("Format exception for: %1. Exception: not of the form %2")
                               .arg(dateTimeString, DateSaveFormat));
        time = UtcNow();
    }
    // The time is in UTC on either path here, since an accepted text ends in Z.
    return toUtc ? time : time.toTimeZone(Clock::Current().TimeZone());
}

int DaysDifference(const QDateTime& from, const QDateTime& to) { return Difference<days>(from, to); }

int HoursDifference(const QDateTime& from, const QDateTime& to) { return Difference<hours>(from, to); }

int MinutesDifference(const QDateTime& from, const QDateTime& to) { return Difference<minutes>(from, to); }

int SecondsDifference(const QDateTime& from, const QDateTime& to) {
    // Seconds need their own precision; cut to minutes, the result would always be a multiple of
    // 60.
    return Difference<seconds, seconds>(from, to);
}

} // namespace TimeUtility
