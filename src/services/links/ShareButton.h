#pragma once

#include "shell/widgets/CustomClickAnimation.h"

SCENE_ENUM(SharePlace, PuzzlePage, SideNavigation, WinPage);

/// Shares the game's links. On the puzzle page it adds a picture of the puzzle, and pays the first time.
class ShareButton : public CustomClickAnimation {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SharePlace sharePlace MEMBER sharePlace REQUIRED)
    /// Gets the reward while that is still to be had, and an empty text afterwards.
    Q_PROPERTY(QQuickItem* rewardText MEMBER rewardText)
    /// What is taken out of the picture, and what is put into it.
    Q_PROPERTY(QQmlListProperty<QQuickItem> shareDisableObjects READ ShareDisableObjects)
    Q_PROPERTY(QQmlListProperty<QQuickItem> shareEnableObjects READ ShareEnableObjects)

protected:
    void OnActivated() override;
    void OnClickAction() override;

private:
    QQmlListProperty<QQuickItem> ShareDisableObjects() { return {this, &shareDisableObjects}; }
    QQmlListProperty<QQuickItem> ShareEnableObjects() { return {this, &shareEnableObjects}; }

    QImage PhotographPuzzle();
    void Pose(bool forPicture);
    void OnPuzzleShared();
    void ShowReward();

    SharePlace sharePlace = SharePlace::SideNavigation;
    QQuickItem* rewardText = nullptr;
    QList<QQuickItem*> shareDisableObjects;
    QList<QQuickItem*> shareEnableObjects;
};
