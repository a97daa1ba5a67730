/*
 * Hands actions to the scheduler, to run after a delay in game or real time, or when a condition
 * is met.
 */
#include "framework/utility/DelayedActions.h"

#include "engine/Scheduler.h"

namespace DelayedActions {

void DelayAction(Action action, Seconds delay, QQuickItem* cancelObject) {
    Scheduler::Current().After(Timebase::Game, delay, cancelObject, std::move(action));
}

void DelayRealtimeAction(Action action, Seconds delay, QQuickItem* cancelObject) {
    Scheduler::Current().After(Timebase::Real, delay, cancelObject, std::move(action));
}

void DelayUntilTrue(Action action, std::function<bool()> untilTrueAction, QQuickItem* cancelObject) {
    Scheduler::Current().When(std::move(untilTrueAction), cancelObject, std::move(action));
}

void DelayUntilFalse(Action action, std::function<bool()> untilFalseAction, QQuickItem* cancelObject) {
    // Negating the condition turns this into a wait for true, so both forms share one path and
    // treat the cancel object alike.
    DelayUntilTrue(std::move(action), std::not_fn(std::move(untilFalseAction)), cancelObject);
}

} // namespace DelayedActions
