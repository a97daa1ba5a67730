#pragma once

#include "support/TestGame.h"

/// A game that takes pictures of itself.
class Gallery : public TestGame {
public:
    Gallery(const QDir& output, QSize screenSize) : TestGame(screenSize), output(output) {}

    /// Writes `<name>.png`.
    void Capture(const QString& name);
    void CapturePage(PageName page);
    void CapturePopup(Popup popup);

private:
    QDir output;
};

/// Plays its way to every page and popup, from a game that has not started yet.
void TakeTour(Gallery& game);
