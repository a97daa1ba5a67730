/*
 * Turns the safe-area insets from pixels into fractions of the screen and sets them as anchors, on
 * completion and whenever the stage reports new insets.
 */
#include "engine/SafeArea.h"

#include "engine/Stage.h"

void SafeArea::componentComplete() {
    Node::componentComplete();
    connect(&Stage::Current(), &Stage::SafeAreaChanged, this, &SafeArea::Conform);
    Conform();
}

void SafeArea::Conform() {
    const QSizeF screen = Stage::Current().ScreenSize();
    const QMarginsF x = conformX ? Stage::Current().SafeAreaInsets() / screen.width() : QMarginsF();
    const QMarginsF y = conformY ? Stage::Current().SafeAreaInsets() / screen.height() : QMarginsF();
    // On a screen 3000 pixels high, insets of 60 below and 90 above anchor y from 0.02 to 0.97.
    SetAnchors({{x.left(), y.bottom()}, {1 - x.right(), 1 - y.top()}});
}
