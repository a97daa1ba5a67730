#pragma once

#include <QQmlComponent>

#include "engine/ItemStock.h"
#include "engine/Node.h"
#include "gameplay/crossmath/CrossMathInterfaces.h"
#include "gameplay/crossmath/CrossMathPuzzleSo.h"

/// What the board and the pocket share: each is filled from the record once its page has slid in, and shows
/// nothing while it is hidden.
///
/// A large board is too many items to make in one frame. So the items of a puzzle are kept out of sight for
/// the next one, what is still missing is made there a few at a time while the page slides in, and all are
/// only put in their places when the area is filled.
class CrossMathArea : public Node {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQmlComponent* cellTemplate MEMBER cellTemplate REQUIRED)

public:
    void Initialise(std::shared_ptr<CrossMathPuzzleSo> newPuzzle, ICrossMathManager& newManager);

protected:
    virtual void Populate() = 0;
    /// Puts the items of the area aside in `stock`.
    virtual void Clear() = 0;
    /// How many items of each template the next filling takes.
    virtual QList<ItemStock::Kind> ItemsNeeded() const = 0;

    void OnDeactivated() override { Reset(); }

    std::shared_ptr<CrossMathPuzzleSo> puzzle;
    ICrossMathManager* manager = nullptr;
    QQmlComponent* cellTemplate = nullptr;
    ItemStock stock{*this};

private:
    void Reset();

    Scheduler::Handle pendingPopulation;
};
