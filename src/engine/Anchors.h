#pragma once

#include <QPointF>

#include "engine/SceneEnum.h"

SCENE_ENUM(AnchorPresets, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft,
           BottonCenter, BottomRight, BottomStretch, VertStretchLeft, VertStretchRight, VertStretchCenter,
           HorStretchTop, HorStretchMiddle, HorStretchBottom, StretchAll);

/// Two corners, as fractions of a parent's size with y up. Where they differ, the child stretches.
struct Anchors {
    QPointF min{0.5, 0.5};
    QPointF max{0.5, 0.5};

    static Anchors Of(AnchorPresets preset);
    bool operator==(const Anchors&) const = default;
};
