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

using Tour = void (*)(Gallery&);

/// By name.
inline QMap<QString, Tour> allTours;

/// Defines a tour, which plays its way to some screens from Home in a newly installed `game`.
#define TOUR(Name)                                                           \
    static void Tour##Name(Gallery& game);                                   \
    static const auto registered##Name = allTours.insert(#Name, Tour##Name); \
    static void Tour##Name(Gallery& game)
