#pragma once

#include <QMarginsF>
#include <QQmlEngine>
#include <QQuickWindow>

#include "engine/FrameLoop.h"
#include "engine/PointerInput.h"

/// The window, the phone screen shown in it, and the scene that runs on that screen.
///
/// Three spaces are in use. The *world* is the phone's screen in pixels, with y up. The *canvas* covers
/// that screen in interface units, and is never smaller than the reference size on either axis. The window
/// shows the screen scaled to fit.
class Stage : public QObject, public Ambient<Stage> {
    Q_OBJECT

public:
    static constexpr QSize ReferenceSize{1440, 3040};

    static inline Event<bool> OnApplicationPause;
    static inline Event<> OnApplicationQuit;

    /// To be called before the application object is made.
    static void ConfigureQt();

    Stage(Clock& clock, QSize screenSize);
    ~Stage() override;

    QQuickWindow& Window() { return window; }
    QQmlEngine& Engine() { return engine; }
    QQuickItem* Canvas() const { return canvas; }
    QQuickItem* CurrentScene() const { return scene; }

    /// Replaces the running scene with another, whose root the stage then owns.
    void ShowScene(QQuickItem* root);
    /// Lifts an item out of its scene, so that it stays, in front, when the scene is replaced.
    void KeepAcrossScenes(QQuickItem* item);

    QSize ScreenSize() const { return screen->size().toSize(); }
    double RefreshRate() const;
    /// What the screen shows, at the size the window shows it.
    QImage CaptureScreen();

    /// What notches and system bars cover at each edge of the screen, in pixels.
    QMarginsF SafeAreaInsets() const { return safeAreaInsets; }
    void SetSafeAreaInsets(QMarginsF insets);

    /// Converts between the world and an item's own coordinates, or the window's when there is no item.
    QPointF ToWorld(const QQuickItem* item, QPointF point) const;
    QPointF FromWorld(const QQuickItem* item, QPointF worldPoint) const;

    /// The app went to the background, or came back.
    void SetPaused(bool paused);
    /// The app is about to end.
    void NotifyQuit();

signals:
    void SafeAreaChanged();
    /// The window now shows a unit with more or fewer pixels.
    void ViewScaleChanged();

private:
    void FitScreenIntoWindow();

    FrameLoop loop;
    QQmlEngine engine;
    QQuickWindow window;
    PointerInput input{window};
    QQuickItem* screen = new QQuickItem(window.contentItem());
    QQuickItem* canvas = new QQuickItem(screen);
    QPointer<QQuickItem> scene;
    QMarginsF safeAreaInsets;
    bool isPaused = false;
};
