#pragma once

#include "framework/PlatformDataSo.h"
#include "framework/puzzle/GameEnums.h"
#include "shell/widgets/ScrollDots.h"
#include "shell/widgets/SnapCarousel.h"

/// One item of a card's difficulty carousel.
class DifficultySelection : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PuzzleDifficulty difficulty MEMBER difficulty NOTIFY DifficultyChanged REQUIRED)

public:
    PuzzleDifficulty Difficulty() const { return difficulty; }

signals:
    void DifficultyChanged();

private:
    PuzzleDifficulty difficulty = PuzzleDifficulty::Easy;
};

/// The carousel of difficulties on a card.
class DifficultyScroll : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SnapCarousel* carousel MEMBER carousel REQUIRED)

public:
    PuzzleDifficulty SelectedDifficulty() const;

private:
    SnapCarousel* carousel = nullptr;
};

/// One card of the home page: a category, and how it is played.
class PuzzleSelection : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GamePlayType gamePlayType MEMBER gamePlayType)
    Q_PROPERTY(PuzzleCategory puzzleCategory MEMBER puzzleCategory NOTIFY CategoryChanged)
    /// The card promotes `secondaryGame`, and offers no puzzles.
    Q_PROPERTY(bool gameReference MEMBER gameReference)
    Q_PROPERTY(SecondaryGame secondaryGame MEMBER secondaryGame)
    /// Shows a Level card's progress, or a Multiplayer card's time.
    Q_PROPERTY(QQuickItem* description MEMBER description)

public:
    GamePlayType PlayType() const { return gamePlayType; }
    PuzzleCategory Category() const { return puzzleCategory; }
    std::optional<SecondaryGame> PromotedGame() const {
        return gameReference ? std::optional(secondaryGame) : std::nullopt;
    }
    /// None for a card without a difficulty carousel.
    std::optional<PuzzleDifficulty> Difficulty() const;

signals:
    void CategoryChanged();

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    GamePlayType gamePlayType = GamePlayType::Level;
    PuzzleCategory puzzleCategory = PuzzleCategory::Sticks;
    bool gameReference = false;
    SecondaryGame secondaryGame = SecondaryGame::Gridlore;
    DifficultyScroll* difficultyScroll = nullptr;
    QQuickItem* description = nullptr;
};

/// The carousel of cards, with its dots.
class ScrollPuzzles : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SnapCarousel* carousel MEMBER carousel REQUIRED)
    Q_PROPERTY(ScrollDots* scrollDots MEMBER scrollDots REQUIRED)

public:
    const PuzzleSelection& SelectedPuzzle() const { return *puzzles.at(carousel->CurrentIndex()); }

protected:
    void Setup() override;

private:
    QList<PuzzleSelection*> puzzles;
    SnapCarousel* carousel = nullptr;
    ScrollDots* scrollDots = nullptr;
};
