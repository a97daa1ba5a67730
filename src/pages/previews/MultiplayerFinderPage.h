#pragma once

#include "framework/player/MatchLength.h"
#include "shell/navigation/PageData.h"
#include "shell/widgets/CustomClickAnimation.h"

/// The looking-for-an-opponent screen, and the length of a match for the play manager. No opponent is ever
/// searched for: while the player waits, two map images follow each other leftwards without end.
class MultiplayerFinderPage : public PageData, public MatchLength {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double minutesDuration MEMBER minutesDuration NOTIFY MinutesDurationChanged)
    /// The two halves of the map strip, side by side.
    Q_PROPERTY(QQmlListProperty<Node> maps READ Maps)
    /// How far each map travels in one leg: the width of one map.
    Q_PROPERTY(double oxPosition MEMBER oxPosition)
    /// Start searching, then stop searching.
    Q_PROPERTY(QQmlListProperty<CustomClickAnimation> buttons READ Buttons)

signals:
    void MinutesDurationChanged();

protected:
    void Setup() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    QQmlListProperty<Node> Maps() { return {this, &maps}; }
    QQmlListProperty<CustomClickAnimation> Buttons() { return {this, &buttons}; }

    bool IsSearching() const { return !pausedAt.has_value(); }
    void StartSearch();
    void StopSearch();
    void ShowButtons(bool isSearching);
    void BuildLoop();
    void PlayLoop();
    Seconds LoopTime() const;
    void ShowLoopAt(Seconds loopTime);

    QList<Node*> maps;
    double oxPosition = 5200;
    QList<CustomClickAnimation*> buttons;

    bool isLoopBuilt = false;
    /// Where the maps stood when the loop was built, which is where each round starts from.
    QPointF firstStart;
    QPointF secondStart;
    /// The game time at which the loop's current round would have begun, had it never been paused.
    Seconds loopOrigin = 0;
    /// The time within the round at which the loop was paused.
    std::optional<Seconds> pausedAt = 0.0;
};
