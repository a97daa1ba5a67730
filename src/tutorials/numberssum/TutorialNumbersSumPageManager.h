#pragma once

#include <QColor>
#include <QQmlListProperty>

#include "engine/Node.h"
#include "tutorials/numberssum/NumbersSumTutorialEvent.h"

/// Leads the NumbersSum tutorial through its stages: a line of text for each, and a board that grows from
/// one row to a square while the lines that the player works on are shown and taken away.
///
/// Each completion that the template wires to `OnTutorialPartCompleted` opens the next stage. When a
/// stage's animation is over, its entry of `events` arms the piece that the player acts on next.
class TutorialNumbersSumPageManager : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int eventIndex READ EventIndex)
    /// Raised one by one at the ends of stages 1 to 8.
    Q_PROPERTY(QQmlListProperty<NumbersSumTutorialEvent> events READ Events)
    /// Painted in the theme colour when the tutorial is shown.
    Q_PROPERTY(QQmlListProperty<QQuickItem> mainColorImages READ MainColorImages)
    Q_PROPERTY(QQuickItem* boardRect MEMBER boardRect REQUIRED)
    Q_PROPERTY(QQuickItem* activeNumbersRect MEMBER activeNumbersRect REQUIRED)
    Q_PROPERTY(QQuickItem* tutorialOneCanvasGroup MEMBER tutorialOneCanvasGroup)
    Q_PROPERTY(QQmlListProperty<QQuickItem> tutorialTwoCanvasElements READ TutorialTwoCanvasElements)
    Q_PROPERTY(QQmlListProperty<QQuickItem> tutorialThreeCanvasElements READ TutorialThreeCanvasElements)
    Q_PROPERTY(QQmlListProperty<QQuickItem> tutorialFourCanvasElements READ TutorialFourCanvasElements)
    Q_PROPERTY(QQmlListProperty<QQuickItem> tutorialFiveCanvasElements READ TutorialFiveCanvasElements)
    Q_PROPERTY(QQmlListProperty<QQuickItem> tutorialSevenCanvasElements READ TutorialSevenCanvasElements)
    Q_PROPERTY(QQuickItem* tutorialTwoCanvasGridHelper MEMBER tutorialTwoCanvasGridHelper)
    Q_PROPERTY(QQuickItem* tutorialThreeCanvasGridHelper MEMBER tutorialThreeCanvasGridHelper)
    Q_PROPERTY(QQuickItem* bottomText MEMBER bottomText REQUIRED)
    /// One line for each stage, from the first. Later stages keep the last line.
    Q_PROPERTY(
        QStringList bottomTextLocalizations READ BottomTextLocalizations WRITE SetBottomTextLocalizations)

public:
    int EventIndex() const { return eventIndex; }
    QStringList BottomTextLocalizations() const { return bottomTextLocalizations; }
    /// A new language shows the current stage's line in it at once.
    void SetBottomTextLocalizations(const QStringList& lines);

    /// Opens the next stage.
    Q_INVOKABLE void OnTutorialPartCompleted();

protected:
    void OnActivated() override;

private:
    QQmlListProperty<NumbersSumTutorialEvent> Events() { return {this, &events}; }
    QQmlListProperty<QQuickItem> MainColorImages() { return {this, &mainColorImages}; }
    QQmlListProperty<QQuickItem> TutorialTwoCanvasElements() { return {this, &tutorialTwoCanvasElements}; }
    QQmlListProperty<QQuickItem> TutorialThreeCanvasElements() {
        return {this, &tutorialThreeCanvasElements};
    }
    QQmlListProperty<QQuickItem> TutorialFourCanvasElements() { return {this, &tutorialFourCanvasElements}; }
    QQmlListProperty<QQuickItem> TutorialFiveCanvasElements() { return {this, &tutorialFiveCanvasElements}; }
    QQmlListProperty<QQuickItem> TutorialSevenCanvasElements() {
        return {this, &tutorialSevenCanvasElements};
    }

    void ShowText();
    void PlayStage(int stage);
    /// Grows the board and then its digit area's new lines, and shows a grid overlay after them.
    void GrowBoard(QSizeF board, QSizeF digits, const QList<QQuickItem*>& elements, QQuickItem* gridHelper,
                   QQuickItem* previousGridHelper, int stage);
    void RaiseStageEnd(int stage) const;

    int eventIndex = 0;
    QList<NumbersSumTutorialEvent*> events;
    QColor mainColor;
    QList<QQuickItem*> mainColorImages;
    QQuickItem* boardRect = nullptr;
    QQuickItem* activeNumbersRect = nullptr;
    QQuickItem* tutorialOneCanvasGroup = nullptr;
    QList<QQuickItem*> tutorialTwoCanvasElements;
    QList<QQuickItem*> tutorialThreeCanvasElements;
    QList<QQuickItem*> tutorialFourCanvasElements;
    QList<QQuickItem*> tutorialFiveCanvasElements;
    QList<QQuickItem*> tutorialSevenCanvasElements;
    QQuickItem* tutorialTwoCanvasGridHelper = nullptr;
    QQuickItem* tutorialThreeCanvasGridHelper = nullptr;
    QQuickItem* bottomText = nullptr;
    QStringList bottomTextLocalizations;
};
