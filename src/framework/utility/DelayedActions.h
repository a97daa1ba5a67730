#pragma once

#include <QQuickItem>

#include "engine/Basics.h"

/// Runs an action once, later, and never inside the call. With a cancel object, the action is dropped if
/// that object is destroyed or inactive now or when the wait ends.
namespace DelayedActions {

void DelayAction(Action action, Seconds delay, QQuickItem* cancelObject = nullptr);
void DelayRealtimeAction(Action action, Seconds delay, QQuickItem* cancelObject = nullptr);
void DelayUntilTrue(Action action, std::function<bool()> untilTrueAction, QQuickItem* cancelObject = nullptr);
void DelayUntilFalse(Action action, std::function<bool()> untilFalseAction,
                     QQuickItem* cancelObject = nullptr);

} // namespace DelayedActions
