#pragma once

#include <QQmlListProperty>

#include "engine/Call.h"
#include "engine/Node.h"

/// One thing that the player does in a tutorial, taken once while the step is armed.
///
/// The first step of a tutorial comes armed from its template; each later one is armed by
/// `OnPreviousPartCompleted`, which the template wires to the step before. A done step raises
/// `actionCompleted`, which the template wires to the next step and, at the end of a panel, to the
/// orchestrator. A step never calls the orchestrator itself.
class TutorialStep : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool canInteract MEMBER canInteract)
    Q_PROPERTY(QQmlListProperty<Call> actionCompleted READ ActionCompleted)

public:
    bool CanInteract() const { return canInteract; }

    /// Arms the step. A step that arms itself in another way, or never, keeps this empty.
    Q_INVOKABLE virtual void OnPreviousPartCompleted() {}

protected:
    /// Starts the looping hint of an armed step. Called when the step is shown armed, and by the step once
    /// arming is over; it does nothing while a page moves or while the step is hidden.
    void StartHint();
    /// Runs the step's own loop, which `StopHint` ends.
    virtual void PlayHint() {}
    virtual void StopHint() {}

    /// The pointing hand's hint: from where it rests to where it presses and back, 0.4 s each way, for ever.
    /// `StopBeckoning` ends it.
    void Beckon(Node* hand, QPointF rest, QPointF press);
    void StopBeckoning() const;

    /// Disarms the step and gives the feedback of every step's action: a tap of the phone and a key sound.
    void TakeAction();
    /// The feedback alone, for a step whose action begins before it is done, as a drag does.
    static void GiveFeedback();
    void SetCanInteract(bool armed) { canInteract = armed; }
    void RaiseActionCompleted() const;

    void OnActivated() override;
    void OnDeactivated() override;

private:
    QQmlListProperty<Call> ActionCompleted() { return {this, &actionCompleted}; }

    bool canInteract = false;
    QList<Call*> actionCompleted;
};
