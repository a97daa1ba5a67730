#pragma once

#include "engine/Node.h"
#include "platform/Leaderboards.h"

/// What is shown of a player, here or on a leaderboard. An empty avatar or flag is left out.
struct ShownPlayer {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString username MEMBER username)
    Q_PROPERTY(QString avatar MEMBER avatar)
    Q_PROPERTY(QString flag MEMBER flag)
    Q_PROPERTY(int score MEMBER score)
    Q_PROPERTY(int position MEMBER position)

public:
    static ShownPlayer Local();
    static ShownPlayer From(const LeaderboardEntry& entry);

    QString username;
    QString avatar;
    QString flag;
    int score = 0;
    /// Counted from 1.
    int position = 0;
};

/// Shows one player. As it stands, it is a row of a leaderboard.
class PlayerView : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShownPlayer player READ Player NOTIFY PlayerChanged)

public:
    const ShownPlayer& Player() const { return player; }
    void Show(const ShownPlayer& newPlayer);

signals:
    void PlayerChanged();

private:
    ShownPlayer player;
};

/// The head of the side menu: the player as they are whenever it opens.
class SideNavProfile : public PlayerView {
    Q_OBJECT
    QML_ELEMENT

    void OnActivated() override { Show(ShownPlayer::Local()); }
};
