#pragma once

#include <QPointer>

#include "shell/widgets/ListScroller.h"

/// Sends a list back to its start whenever it is hidden, so that it opens there next time.
class ResetScrollOnDisable : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ListScroller* scrollContent MEMBER scrollContent)

protected:
    void OnDeactivated() override;

private:
    QPointer<ListScroller> scrollContent;
};
