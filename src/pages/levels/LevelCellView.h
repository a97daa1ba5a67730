#pragma once

#include <QQmlComponent>

#include "shell/widgets/CustomClickAnimation.h"

SCENE_ENUM(LevelStatus, Incomplete, Completed, Current);

/// The button of one level. Locked levels ignore taps.
class LevelElement : public CustomClickAnimation {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int levelIndex MEMBER levelIndex NOTIFY IndexChanged)
    Q_PROPERTY(LevelStatus levelStatus MEMBER levelStatus NOTIFY StatusChanged)

public:
    void SetData(int index, LevelStatus status);

signals:
    void IndexChanged();
    void StatusChanged();

protected:
    void OnClickAction() override;

private:
    int levelIndex = 0;
    LevelStatus levelStatus = LevelStatus::Incomplete;
};

struct LevelRowData {
    double spaceBetweenElements = 0;
    int lastSolvedPuzzleIndex = 0;
    QList<int> puzzleIndexes;
};

/// One row of the level grid. It makes as many buttons as its longest row has needed, and hides the surplus.
class LevelCellView : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* elementTemplate MEMBER elementTemplate REQUIRED)

public:
    void SetData(const LevelRowData& rowData);

private:
    QQmlComponent* elementTemplate = nullptr;
    QList<LevelElement*> levelElements;
};
