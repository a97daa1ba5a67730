#pragma once

#include "framework/player/PlayerProfile.h"
#include "shell/widgets/GroupedScroll.h"

/// The button of one avatar.
class AvatarEntry : public CustomClickAnimation {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* selection MEMBER selection REQUIRED)
    Q_PROPERTY(QString sprite READ Sprite NOTIFY SpriteChanged)

public:
    static inline Event<int> OnAvatarSelected;

    void Initialise(int avatarIndex);

signals:
    void SpriteChanged();

protected:
    void OnActivated() override;
    void OnClickAction() override;

private:
    QString Sprite() const { return PlayerProfile::AvatarSprite(index); }
    void ShowSelection(int selectedIndex) { selection->setVisible(index == selectedIndex); }

    QQuickItem* selection = nullptr;
    int index = 0;
};

/// The list of the avatars of one type. It opens on the player's own, if that is among them, and otherwise
/// where it was left.
class AvatarsScroll : public GroupedScroll {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AvatarType avatarType MEMBER avatarType REQUIRED)

protected:
    void OnActivated() override;

private:
    int EntryCount() const override;
    void FillEntry(QQuickItem* entry, int index) override;
    int StartingAvatarIndex() const;

    AvatarType avatarType = AvatarType::Free;
};
