#pragma once

#include <QString>

#include "engine/Basics.h"
#include "engine/Event.h"

/// The boundary at which the engine calls game code. No exception may unwind through Qt.
namespace Guard {

/// What the log line of a caught error starts with.
inline constexpr char LogPrefix[] = "Uncaught exception: ";

inline Event<const QString&> OnUncaughtError;

/// Runs game code and logs an error that escapes it. Answers whether it ran to its end.
bool Run(const Action& gameCode);

} // namespace Guard
