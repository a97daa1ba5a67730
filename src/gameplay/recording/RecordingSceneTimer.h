#pragma once

#include "engine/Node.h"
#include "engine/Scheduler.h"

/// The clip's count-down. It stops at zero, and a little before that it fades the play view into the end
/// card.
class RecordingSceneTimer : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool allowMoveToWin MEMBER allowMoveToWin)
    Q_PROPERTY(QQuickItem* currentTimeText MEMBER currentTimeText REQUIRED)
    Q_PROPERTY(double totalSeconds MEMBER totalSeconds)
    Q_PROPERTY(double secondsBeforeLastPage MEMBER secondsBeforeLastPage)
    /// The play view, then the end card.
    Q_PROPERTY(QQmlListProperty<QQuickItem> pages READ Pages)

protected:
    void OnCreated() override { ShowTime(); }
    void Setup() override;

private:
    QQmlListProperty<QQuickItem> Pages() { return {this, &pages}; }

    void Tick();
    void ShowTime() const;
    void ShowEndCard();

    bool allowMoveToWin = true;
    bool changedToWin = false;
    QQuickItem* currentTimeText = nullptr;
    Seconds totalSeconds = 31;
    Seconds secondsBeforeLastPage = 4.3;
    Seconds lastFrameTime = 0;
    QList<QQuickItem*> pages;
    Scheduler::Handle countDown;
};
