#pragma once

#include <QPointer>
#include <QQuickItem>
#include <memory>
#include <vector>

#include "engine/Ambient.h"
#include "engine/Basics.h"

enum class Timebase { Game, Real };

/// Runs steps in the frame loop: after a time, at an interval, or once a condition holds.
///
/// A step never runs inside the call that schedules it. It may be tied to a scene object, and then ends
/// silently if that object is destroyed or inactive when the step is scheduled or whenever it falls due.
class Scheduler : public Ambient<Scheduler> {
    struct Step;

public:
    /// Lets the holder end a step early. An empty handle, or one whose step is over, does nothing.
    class Handle {
    public:
        Handle() = default;
        void Kill();

    private:
        friend Scheduler;
        explicit Handle(std::weak_ptr<Step> step) : step(std::move(step)) {}

        std::weak_ptr<Step> step;
    };

    Handle After(Timebase timebase, Seconds delay, QQuickItem* tiedTo, Action action);

    /// First runs one interval from now. An interval of 0 means every frame.
    Handle Every(Timebase timebase, Seconds interval, QQuickItem* tiedTo, Action action);

    /// Tests the condition now, and then once a frame until it holds.
    Handle When(std::function<bool()> condition, QQuickItem* tiedTo, Action action);

private:
    friend class FrameLoop;

    Handle Add(Step step, QQuickItem* tiedTo);
    void RunDueSteps();
    Seconds TimeToNextStep() const;

    std::vector<std::shared_ptr<Step>> steps;
};
