/*
 * Turns a preset into a pair of corners, with y up, so the top edge is 1. Equal corners pin the
 * child to one point of its parent.
 */
#include "engine/Anchors.h"

Anchors Anchors::Of(AnchorPresets preset) {
    switch (preset) {
        using enum AnchorPresets;
        case TopLeft: return {{0, 1}, {0, 1}};
        case TopCenter: return {{0.5, 1}, {0.5, 1}};
        case TopRight: return {{1, 1}, {1, 1}};
        case MiddleLeft: return {{0, 0.5}, {0, 0.5}};
        case MiddleCenter: return {{0.5, 0.5}, {0.5, 0.5}};
        case MiddleRight: return {{1, 0.5}, {1, 0.5}};
        case BottonCenter: return {{0.5, 0}, {0.5, 0}};
        case BottomRight: return {{1, 0}, {1, 0}};
        // Only y differs between the corners from here on, so the child stretches in height and
        // keeps its place across.
        case VertStretchLeft: return {{0, 0}, {0, 1}};
        case VertStretchRight: return {{1, 0}, {1, 1}};
        case VertStretchCenter: return {{0.5, 0}, {0.5, 1}};
        case HorStretchTop: return {{0, 1}, {1, 1}};
        case HorStretchMiddle: return {{0, 0.5}, {1, 0.5}};
        case HorStretchBottom: return {{0, 0}, {1, 0}};
        case StretchAll: return {{0, 0}, {1, 1}};
        default: return {{0, 0}, {0, 0}};
    }
}
