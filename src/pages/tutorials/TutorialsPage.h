#pragma once

#include <QQmlListProperty>

#include "pages/tutorials/TutorialData.h"
#include "shell/navigation/PageData.h"

/// Shows the hands-on tutorial of the selected category: before the first puzzle of a mode, and whenever
/// the player asks for it again.
class TutorialsPage : public PageData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<TutorialData> tutorialsData READ TutorialsData)

public:
    static TutorialsPage* Instance() { return instance; }

    /// Also true for a category that no tutorial teaches, since there is nothing to show before its play.
    static bool IsTutorialCompleted(PuzzleCategory category);
    static bool HasTutorial(PuzzleCategory category) { return TutorialOf(category) != nullptr; }
    /// Play, or first the tutorial of that category.
    static PageName PageBeforePlay(PuzzleCategory category);

protected:
    void AwakeInit() override;
    void StartInit() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    static TutorialData* TutorialOf(PuzzleCategory category);
    QQmlListProperty<TutorialData> TutorialsData() { return {this, &tutorialsData}; }
    void InitialiseTutorial();

    static inline QPointer<TutorialsPage> instance;
    QList<TutorialData*> tutorialsData;
};
