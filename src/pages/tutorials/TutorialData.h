#pragma once

#include <QObject>
#include <QQmlComponent>

#include "framework/puzzle/GameEnums.h"

/// One tutorial: the categories that it teaches, its template and whether the player has been through it.
class TutorialData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<PuzzleCategory> categories MEMBER categories REQUIRED)
    Q_PROPERTY(QString tutorialKey MEMBER tutorialKey REQUIRED)
    /// A `TutorialOrchestrator` with the panels and steps below it.
    Q_PROPERTY(QQmlComponent* orchestrator MEMBER orchestrator REQUIRED)

public:
    bool IsCategorySupported(PuzzleCategory category) const { return categories.contains(category); }
    bool IsTutorialCompleted() const { return tutorialCompleted; }
    QQmlComponent* Orchestrator() const { return orchestrator; }

    void LoadData();
    /// Saved at once: the tutorial is not shown again unless the player asks for it.
    void TutorialCompleted();

private:
    QList<PuzzleCategory> categories;
    bool tutorialCompleted = false;
    QString tutorialKey;
    QQmlComponent* orchestrator = nullptr;
};
