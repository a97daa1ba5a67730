#pragma once

#include <QQmlComponent>
#include <QQmlIncubator>
#include <QTimer>

/// A scene being built in the background, in slices between frames. It stays unseen until it is activated.
class SceneLoad : private QQmlIncubationController {
public:
    explicit SceneLoad(const QUrl& address);
    ~SceneLoad() override;

    /// Whether any load still has work to do.
    static bool IsAnyRunning();

    /// Whether the scene is ready, or has failed.
    bool IsDone() const;
    /// Why the load failed; empty if it has not.
    QString Error() const;

    /// Replaces the running scene with the loaded one.
    void Activate();

private:
    void Work();

    QQmlComponent component;
    QQmlIncubator incubator{QQmlIncubator::Asynchronous};
    QTimer slices;
    bool isActivated = false;
};
