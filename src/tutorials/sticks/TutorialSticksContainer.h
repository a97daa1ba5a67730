#pragma once

#include "tutorials/TutorialDropPlace.h"

/// A free place of the tutorial's equation, on which the stick can be dropped.
class TutorialSticksContainer : public TutorialDropPlace {
    Q_OBJECT
    QML_ELEMENT
};
