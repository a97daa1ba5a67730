#pragma once

#include <QString>

/// The game's log, at three levels. The player never sees it.
namespace Log {

/// The logging category of the game's own lines, which tells them from Qt's.
inline constexpr char Category[] = "pelloquin";

void Info(const QString& message);
void Warning(const QString& message);
void Error(const QString& message);

/// Sends every line to standard error, headed by its level.
void WriteToStandardError();

} // namespace Log
