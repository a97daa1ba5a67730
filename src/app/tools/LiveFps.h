#pragma once

#include "engine/Node.h"
#include "engine/Scheduler.h"

/// A read-out of the frame time, in the screen's top-left corner, for the makers of the game.
///
/// It asks for every frame while it is shown, so the loop never sleeps under it.
class LiveFps : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text NOTIFY Changed)
    /// Sizes in the screen's pixels, given in the units of the canvas.
    Q_PROPERTY(double lineHeight READ LineHeight NOTIFY Changed)
    Q_PROPERTY(double fontSize READ FontSize NOTIFY Changed)

public:
    /// The smoothed step, which moves a tenth of the way to each new frame's duration.
    static Seconds Smoothed(Seconds deltaTime, Seconds frameDuration) {
        return deltaTime + (frameDuration - deltaTime) * 0.1;
    }
    static QString TextFor(Seconds deltaTime);

signals:
    void Changed();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    QString Text() const { return TextFor(deltaTime); }
    double LineHeight() const;
    double FontSize() const;
    double UnitsPerPixel() const;
    void Step();

    Seconds deltaTime = 0;
    Seconds lastFrame = 0;
    Scheduler::Handle frames;
};
