#pragma once

#include "engine/Node.h"

/// Fills its full-screen parent as far as no notch or system bar is in the way.
class SafeArea : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool conformX MEMBER conformX)
    Q_PROPERTY(bool conformY MEMBER conformY)

protected:
    void componentComplete() override;

private:
    void Conform();

    bool conformX = true;
    bool conformY = true;
};
