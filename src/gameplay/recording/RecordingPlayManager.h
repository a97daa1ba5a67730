#pragma once

#include "gameplay/PlayManager.h"

/// How a clip is framed, told by the shape of the screen.
SCENE_ENUM(RecordingType, Portrait, Square, Landscape);

/// What the recording scene's page sees of a mode: it fades in and out, and shows the puzzles that it is
/// given.
class IRecordingPlayManager : public IPlayManager {
public:
    virtual void AnimateEntry() = 0;
    virtual void AnimateExit() = 0;
    virtual void DisplayPuzzle(const PuzzlePtr& puzzle) = 0;

protected:
    ~IRecordingPlayManager() = default;
};

/// A mode of the recording scene. It keeps nothing and reports nothing: a clip only stages play on a score.
class RecordingPlayManager : public Node, public IRecordingPlayManager {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QList<PuzzleCategory> playableCategories MEMBER playableCategories REQUIRED)

public:
    void AnimateEntry() override;
    void AnimateExit() override;
    bool IsCategoryPlayable(PuzzleCategory category) const override;
    void SetActive(bool isActive) override { Node::SetActive(isActive); }
    /// A puzzle of another kind leaves the one that is shown in place.
    void DisplayPuzzle(const PuzzlePtr& puzzle) override;

protected:
    /// Lays the held puzzle out on the board.
    virtual void ShowPuzzle() = 0;

    const PuzzlePtr& HeldPuzzle() const { return puzzleData; }

private:
    virtual bool IsOwnKind(const BasePuzzleData& puzzle) const = 0;

    PuzzlePtr puzzleData;
    QList<PuzzleCategory> playableCategories;
};

/// Base of a recording mode whose puzzles are records of kind `T`.
template <std::derived_from<BasePuzzleData> T>
class RecordingBasePlayManager : public RecordingPlayManager {
protected:
    std::shared_ptr<T> PuzzleData() const { return std::static_pointer_cast<T>(HeldPuzzle()); }

private:
    bool IsOwnKind(const BasePuzzleData& puzzle) const final { return dynamic_cast<const T*>(&puzzle); }
};
