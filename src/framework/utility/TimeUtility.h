#pragma once

#include <QDateTime>

/// The device's calendar, and the one text form of stored timestamps.
namespace TimeUtility {

inline constexpr char DateSaveFormat[] = "yyyy-MM-ddTHH:mm:ssZ";

QDateTime UtcNow();
QDateTime LocalNow();
int CurrentLocalYear();
int CurrentLocalMonth();
int CurrentLocalDay();

QString ToSaveText(const QDateTime& time);
QString NowAsSaveText();

/// Replaces a damaged timestamp by now, and answers whether it did, for the caller to save. Left as it is, it
/// would count as now at every reading, and what waits on it would never come. An empty text is not damaged.
bool RepairTimestamp(QString& text);

/// A text that is no timestamp is logged, and counts as now.
QDateTime ParseDateTime(const QString& dateTimeString, bool toUtc);

/// Whole units between two times that are first cut to whole minutes; 0 when `from` is the later one.
int DaysDifference(const QDateTime& from, const QDateTime& to);
int HoursDifference(const QDateTime& from, const QDateTime& to);
int MinutesDifference(const QDateTime& from, const QDateTime& to);
/// As the others, but cut to whole seconds.
int SecondsDifference(const QDateTime& from, const QDateTime& to);

} // namespace TimeUtility
