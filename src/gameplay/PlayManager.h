#pragma once

#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "framework/puzzle/BasePuzzleData.h"

class PlayTopElements;

/// All that the play page sees of a mode.
class IPlayManager {
public:
    virtual bool IsCategoryPlayable(PuzzleCategory category) const = 0;
    virtual void SetActive(bool isActive) = 0;

protected:
    ~IPlayManager() = default;
};

/// What every mode has in common: it resumes or loads a puzzle when it is switched on, runs the timer, fills
/// the top bar, and sees a puzzle through its completion. A mode derives from `BasePlayManager`.
///
/// An override of a hook calls this class's first.
class PlayManager : public Node, public IPlayManager {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QList<PuzzleCategory> playableCategories MEMBER playableCategories REQUIRED)

public:
    PlayManager();

    /// Whether some mode shows a puzzle that is neither solved nor skipped yet.
    static bool IsAnyPuzzleInPlay();

    bool IsCategoryPlayable(PuzzleCategory category) const override;
    void SetActive(bool isActive) override { Node::SetActive(isActive); }

protected:
    /// True from the moment the puzzle is solved until the next one is shown.
    bool IsPuzzleCompleted() const { return isPuzzleCompleted; }
    /// Whether there is an open puzzle and no page or popup is moving.
    bool AcceptsInput() const;

    /// Completes the puzzle now. A puzzle completes only once: further calls do nothing.
    void PuzzleCompleted(bool levelSkipped);
    /// Counts the puzzle as solved now, and completes it when the player has had a moment to see that.
    void PuzzleSolved(Seconds delay, Timebase timebase);

    void OnActivated() override;
    void OnDeactivated() override;
    virtual void OnPuzzleLoaded(bool isResume);
    /// Shows the puzzle. A mode lays out its board here.
    virtual void DisplayData(bool isResume);

    const PuzzlePtr& HeldPuzzle() const { return puzzleData; }

private:
    virtual PuzzlePtr FetchNewPuzzle() const = 0;
    virtual bool IsOwnKind(const PuzzlePtr& puzzle) const = 0;

    bool TryResume();
    bool HoldsSelectedLevel() const;
    void LoadNewPuzzle();
    void RetryLoadLater();
    void Hold(const PuzzlePtr& puzzle);

    void StartTimer(bool isResume);
    void OnTimerToggled(bool isOn);
    void RunTimer();
    void StopTimer();
    void Tick();

    void FinishPuzzle(bool levelSkipped);
    void FinishSolvedPuzzle();

    int puzzleIndex = -1;
    PuzzlePtr puzzleData;
    GamePlayType gamePlayType = GamePlayType::Level;
    QList<PuzzleCategory> playableCategories;
    bool isPuzzleCompleted = false;
    std::optional<Scheduler::Handle> pendingCompletion;
    std::optional<Scheduler::Handle> timerRoutine;
    Seconds secondsValue = 0;
    int currentLoadRetries = 0;
    Scheduler::Handle pendingRetry;
    PlayTopElements* playTopElements = nullptr;
};
