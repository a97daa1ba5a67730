/*
 * Measures the real time from frame to frame, smooths it and offers it as text.
 */
#include "app/tools/LiveFps.h"

#include "engine/Stage.h"

QString LiveFps::TextFor(Seconds deltaTime) {
    // A step of 0.02 reads "20.0 ms (50 fps)".
    return QString("%1 ms (%2 fps)").arg(deltaTime * 1000, 0, 'f', 1).arg(1 / deltaTime, 0, 'f', 0);
}

void LiveFps::OnActivated() {
    // Starts from now, so that the time spent inactive does not count as one long frame.
    lastFrame = FrameLoop::Current().RealTime();
    frames = Scheduler::Current().Every(Timebase::Real, 0, this, [this] { Step(); });
}

void LiveFps::OnDeactivated() { frames.Kill(); }

void LiveFps::Step() {
    const Seconds now = FrameLoop::Current().RealTime();
    deltaTime = Smoothed(deltaTime, now - lastFrame);
    lastFrame = now;
    emit Changed();
}

double LiveFps::UnitsPerPixel() const {
    return Stage::Current().Canvas()->width() / Stage::Current().ScreenSize().width();
}

double LiveFps::LineHeight() const {
    // Rounded down to whole pixels before the conversion: a screen 3040 pixels high gives 60.8,
    // hence 60.
    return std::floor(2.0 * Stage::Current().ScreenSize().height() / 100) * UnitsPerPixel();
}

double LiveFps::FontSize() const {
    return std::floor(2.0 * Stage::Current().ScreenSize().height() / 90) * UnitsPerPixel();
}
