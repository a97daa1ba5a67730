#pragma once

#include <QQmlComponent>

#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "gameplay/crossmath/CrossMathInterfaces.h"
#include "gameplay/crossmath/CrossMathPuzzleSo.h"

/// What the board and the pocket share: each is filled from the record once its page has slid in, and keeps
/// nothing while it is hidden.
class CrossMathArea : public Node {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQmlComponent* cellTemplate MEMBER cellTemplate REQUIRED)

public:
    void Initialise(std::shared_ptr<CrossMathPuzzleSo> newPuzzle, ICrossMathManager& newManager);

protected:
    virtual void Populate() = 0;
    virtual void Clear() = 0;

    void OnDeactivated() override { Reset(); }

    std::shared_ptr<CrossMathPuzzleSo> puzzle;
    ICrossMathManager* manager = nullptr;
    QQmlComponent* cellTemplate = nullptr;

private:
    void Reset();

    Scheduler::Handle pendingPopulation;
};
