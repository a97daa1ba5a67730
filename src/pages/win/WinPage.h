#pragma once

#include "pages/win/DifficultySheet.h"
#include "pages/win/WinBlocks.h"
#include "shell/navigation/PageData.h"

/// The reward for a completed puzzle: its coins, the month's trophy after a daily puzzle, the points and the
/// challenges, one block after the other, and then the ways on.
class WinPage : public PageData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PuzzleDifficulty difficulty READ Difficulty NOTIFY CompletionChanged)
    Q_PROPERTY(bool skipUsed READ SkipUsed NOTIFY CompletionChanged)
    Q_PROPERTY(ComponentLevelsCompleted* levelsCompleted MEMBER levelsCompleted REQUIRED)
    Q_PROPERTY(ComponentNewPuzzleCompleted* newPuzzleCompleted MEMBER newPuzzleCompleted REQUIRED)
    Q_PROPERTY(ComponentDailyPuzzleCompleted* dailyPuzzleCompleted MEMBER dailyPuzzleCompleted REQUIRED)
    Q_PROPERTY(ComponentWinCoins* winCoins MEMBER winCoins REQUIRED)
    Q_PROPERTY(DifficultyOrchestrator* difficultyOrchestrator MEMBER difficultyOrchestrator REQUIRED)
    Q_PROPERTY(QQuickItem* baseElements MEMBER baseElements REQUIRED)
    Q_PROPERTY(QQuickItem* starsFx MEMBER starsFx REQUIRED)
    Q_PROPERTY(QQuickItem* newGameButton MEMBER newGameButton REQUIRED)
    Q_PROPERTY(QQuickItem* homeStroke MEMBER homeStroke REQUIRED)
    Q_PROPERTY(QQuickItem* homeFill MEMBER homeFill REQUIRED)

public:
    PuzzleDifficulty Difficulty() const { return difficulty; }
    bool SkipUsed() const { return skipUsed; }

    Q_INVOKABLE void Button_NewGame();
    Q_INVOKABLE void Button_Home();
    Q_INVOKABLE void Button_Challenges();

signals:
    void CompletionChanged();

protected:
    /// Heard for every completion, also of those that do not come here, before the page changes.
    virtual void PuzzleCompleted(GamePlayType type, PuzzleCategory category,
                                 PuzzleDifficulty puzzleDifficulty, Seconds time, bool isSkipUsed,
                                 bool isFirstTimeSolved);

    void StartInit() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Show();
    void SetButtons();
    void InitialisePages(bool fade);
    void InitialiseBaseElements(bool fade);
    void OfferNotifications(Seconds delay);
    void DisableStars();
    void LeaveFor(PageName page);

    GamePlayType gamePlayType = GamePlayType::Level;
    PuzzleDifficulty difficulty = PuzzleDifficulty::Easy;
    bool skipUsed = false;
    bool isNewPuzzle = false;
    /// The coins of the solve, owed until the player takes them.
    int winReward = 0;
    ComponentLevelsCompleted* levelsCompleted = nullptr;
    ComponentNewPuzzleCompleted* newPuzzleCompleted = nullptr;
    ComponentDailyPuzzleCompleted* dailyPuzzleCompleted = nullptr;
    ComponentWinCoins* winCoins = nullptr;
    DifficultyOrchestrator* difficultyOrchestrator = nullptr;
    QQuickItem* baseElements = nullptr;
    QQuickItem* starsFx = nullptr;
    QQuickItem* newGameButton = nullptr;
    QQuickItem* homeStroke = nullptr;
    QQuickItem* homeFill = nullptr;
};
