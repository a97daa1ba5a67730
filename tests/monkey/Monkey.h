#pragma once

#include <random>

#include "support/TestGame.h"

/// Plays the real game at random, as a careless player would, and says what went wrong.
///
/// Its events are aimed: most of them tap or drag what is on screen, so that it gets into every page and
/// mode. It also puts down second fingers, cancels touches, pauses, restarts, moves the clock and makes
/// services fail for a while. After each event it checks the game.
class Monkey {
public:
    /// With `trace`, says each event and where it left the game.
    Monkey(unsigned seed, bool trace);

    /// Runs that many events, or stops at the first fault. Answers whether the game held.
    bool Run(int events);

    /// What the run got into: pages, popups and modes, with how often.
    QString Reached() const;
    const QString& Fault() const { return fault; }

private:
    void Launch();
    /// Notes every frame in which the player could act, for the lock check.
    void WatchForFreeInput();
    void Act();
    void PlayACategory();
    void SolveThePuzzle();
    void TapSomething();
    void TapAnywhere();
    void DragSomething();
    void PinchWithTwoFingers();
    void CancelATouch();
    void TypeSomething();
    void PauseAndResume();
    void RestartTheGame(bool crash);
    void JumpTheClock();
    void FailServicesForAWhile();
    void WaitABit();

    /// Fails on the first fault that the game shows.
    bool Check();
    void Note();
    QString Where() const;

    QPointF RandomPoint();
    double Uniform(double from, double to);
    int Below(int count);

    std::mt19937 random;
    const bool trace;
    std::optional<TestGame> game;
    QString fault;
    QString lastEvent;
    /// When no page or popup was seen moving last, at the end of an event or of any frame within it.
    Seconds lastSeenFree = 0;
    int servicesFailFor = 0;
    QMap<QString, int> reached;
};
