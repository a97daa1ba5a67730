#pragma once

#include "framework/Singleton.h"
#include "framework/services/AudioManager.h"
#include "gameplay/recording/RecordingPlayManager.h"

/// Sets a clip up: the frame rate, the framing that fits the screen and a cursor that the recording shows.
/// The modes tell it of wins and losses, which it turns into sound and score.
class RecordingSceneManager : public Singleton<RecordingSceneManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int fps MEMBER fps)
    Q_PROPERTY(RecordingType recordingType READ Type)
    /// One for each `RecordingType`, in that order.
    Q_PROPERTY(QQmlListProperty<QQuickItem> playCanvases READ PlayCanvases)
    /// Drawn by the scene in place of the system's pointer, which a screen recording leaves out.
    Q_PROPERTY(QQuickItem* cursorTexture MEMBER cursorTexture REQUIRED)
    /// The point of the cursor's picture that lies under the mouse.
    Q_PROPERTY(QPointF hotSpot MEMBER hotSpot)
    Q_PROPERTY(SoundName failSound MEMBER failSound)

public:
    static RecordingType TypeFor(QSize screenSize);

    RecordingType Type() const { return recordingType; }

    void GameWon();
    void GameLost();
    void ResetGame();

protected:
    void OnCreated() override;
    void OnDeactivated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQmlListProperty<QQuickItem> PlayCanvases() { return {this, &playCanvases}; }

    void ShowCursor();
    void MoveCursor(QPointF windowPosition);

    int fps = 120;
    RecordingType recordingType = RecordingType::Portrait;
    QList<QQuickItem*> playCanvases;
    QQuickItem* cursorTexture = nullptr;
    QPointF hotSpot;
    /// Counted down, for a clip that would end after so many.
    int maxEvents = 4;
    SoundName failSound = SoundName::Alert;
};
