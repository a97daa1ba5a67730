#pragma once

#include "framework/puzzle/GameEnums.h"
#include "shell/navigation/NavigationButtons.h"

/// The level's number, which leads to the level grid.
class LevelDisplay : public NavigationButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int levelNumber MEMBER levelNumber NOTIFY NumberChanged)

public:
    void SetIndex(int newIndex, bool animation);

signals:
    void NumberChanged();

private:
    int levelNumber = 1;
};

/// Shows the one of its children that is named after the difficulty.
class DifficultyDisplay : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetData(PuzzleDifficulty difficulty);
};

/// Minutes and seconds in digits that keep their places. Whole hours are not shown.
class TimerDisplay : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* timeText MEMBER timeText REQUIRED)

public:
    void UpdateSeconds(Seconds seconds);

private:
    QQuickItem* timeText = nullptr;
};

/// The name of a level's author, which shows for a while and then fades.
class PuzzleAuthor : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString author MEMBER author NOTIFY AuthorChanged)

public:
    static constexpr Seconds FadeDuration = 0.75;

    /// `callback` runs once the name has faded. Without a name, the line is hidden and nothing runs.
    void SetAuthor(const QString& name, Action callback);

signals:
    void AuthorChanged();

private:
    QString author;
};
