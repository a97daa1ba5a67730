/*
 * Keeps a list of steps, each with a due time on the game or real clock. After, Every and When all
 * go through Add, and RunDueSteps runs what is due. Ending a step only marks it as over;
 * RunDueSteps then erases it, so handles hold weak pointers.
 */
#include "engine/Scheduler.h"

#include "engine/FrameLoop.h"
#include "engine/Guard.h"

namespace {

Seconds Now(Timebase timebase) {
    const FrameLoop& loop = FrameLoop::Current();
    return timebase == Timebase::Game ? loop.GameTime() : loop.RealTime();
}

} // namespace

struct Scheduler::Step {
    Action action;
    Timebase timebase = Timebase::Game;
    Seconds wait = 0;
    bool repeats = false;
    std::function<bool()> condition;

    Seconds due = 0;
    // Empty means never tied, while a null pointer inside means that the owner was deleted.
    std::optional<QPointer<QQuickItem>> tiedTo;
    bool isOver = false;

    bool IsOrphaned() const { return tiedTo && !*tiedTo; }
    bool IsCancelled() const { return IsOrphaned() || (tiedTo && !(*tiedTo)->isVisible()); }

    // With a wait of 1 and due at 10, a run at 10.3 makes 11 the next due time, and a run at 15
    // makes it 16.
    void RunIfDue() {
        const Seconds now = Now(timebase);
        if (!HasReached(now, due) || (condition && !condition())) return;

        // Set before the action runs, so that an action which kills its own step is not overruled.
        isOver = !repeats || IsCancelled();
        // A late tick keeps the rhythm, but ticks missed during a pause are not made up for.
        due = HasReached(now, due + wait) ? now + wait : due + wait;
        if (!IsCancelled()) action();
    }
};

void Scheduler::Handle::Kill() {
    if (const auto live = step.lock()) live->isOver = true;
}

Scheduler::Handle Scheduler::After(Timebase timebase, Seconds delay, QQuickItem* tiedTo, Action action) {
    return Add({.action = std::move(action), .timebase = timebase, .wait = delay}, tiedTo);
}

Scheduler::Handle Scheduler::Every(Timebase timebase, Seconds interval, QQuickItem* tiedTo, Action action) {
    return Add({.action = std::move(action), .timebase = timebase, .wait = interval, .repeats = true},
               tiedTo);
}

Scheduler::Handle Scheduler::When(std::function<bool()> condition, QQuickItem* tiedTo, Action action) {
    Step step{.action = std::move(action), .condition = std::move(condition)};
    if (tiedTo) step.tiedTo = tiedTo;
    // A step whose owner is already gone must not test its condition, which may do more than answer.
    if (step.IsCancelled()) return {};
    // A condition that holds already is not tested again; the action runs in the next pass.
    if (step.condition()) step.condition = nullptr;
    return Add(std::move(step), nullptr);
}

Scheduler::Handle Scheduler::Add(Step step, QQuickItem* tiedTo) {
    if (tiedTo) step.tiedTo = tiedTo;
    if (step.IsCancelled()) return {};

    FrameLoop::Current().Wake();
    step.due = Now(step.timebase) + step.wait;
    return Handle(steps.emplace_back(std::make_shared<Step>(std::move(step))));
}

void Scheduler::RunDueSteps() {
    // Iterates over a copy, since actions may add steps; those wait for the next pass.
    for (const auto& step : std::vector(steps)) {
        // An action earlier in this pass may have killed this step.
        if (step->isOver) continue;
        if (step->IsOrphaned() || !Guard::Run([&] { step->RunIfDue(); })) step->isOver = true;
    }
    std::erase_if(steps, [](const auto& step) { return step->isOver; });
}

Seconds Scheduler::TimeToNextStep() const {
    Seconds soonest = Forever;
    // Zero or less for an overdue step, and so for one still waiting on its condition.
    for (const auto& step : steps) soonest = std::min(soonest, step->due - Now(step->timebase));
    return soonest;
}
