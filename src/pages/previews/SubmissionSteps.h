#pragma once

#include <QQmlComponent>

#include "engine/Node.h"

// The steps of the puzzle-submission wizard. Each validates and returns what the player entered; nothing yet
// gathers or sends it.

/// The carousel of puzzle templates to start from.
class TemplatePageLocal : public Node {
    Q_OBJECT
    QML_ELEMENT
    /// In carousel order.
    Q_PROPERTY(QQmlListProperty<Node> puzzleRects READ PuzzleRects)
    /// The picture of each template, in the same order.
    Q_PROPERTY(QQmlListProperty<QQuickItem> puzzleImages READ PuzzleImages)
    Q_PROPERTY(QQuickItem* arrowRight MEMBER arrowRight REQUIRED)
    Q_PROPERTY(QQuickItem* arrowLeft MEMBER arrowLeft REQUIRED)

public:
    int GetCurrentSelectedIndex() const { return selectedPuzzleIndex; }

    Q_INVOKABLE void Button_ArrowRight();
    Q_INVOKABLE void Button_ArrowLeft();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    QQmlListProperty<Node> PuzzleRects() { return {this, &puzzleRects}; }
    QQmlListProperty<QQuickItem> PuzzleImages() { return {this, &puzzleImages}; }

    /// Slides the current template out to the side and the next one in from the other.
    void AnimateTo(int newIndex, bool toRight);

    QList<Node*> puzzleRects;
    QList<QQuickItem*> puzzleImages;
    QQuickItem* arrowRight = nullptr;
    QQuickItem* arrowLeft = nullptr;
    int selectedPuzzleIndex = 0;
};

/// The numbers of the puzzle, typed into the template.
class NumbersPageLocal : public Node {
    Q_OBJECT
    QML_ELEMENT
    /// Where a chosen template would be placed, with fields of its own.
    Q_PROPERTY(QQuickItem* puzzlePlaceToSpawn MEMBER puzzlePlaceToSpawn REQUIRED)
    Q_PROPERTY(QQmlListProperty<QQuickItem> puzzleInputFields READ PuzzleInputFields)
    /// The carousel whose choice decides which of the `numberForms` is placed.
    Q_PROPERTY(TemplatePageLocal* templates MEMBER templates)
    /// One form per template, in carousel order, laid out like that template's puzzle.
    Q_PROPERTY(QQmlListProperty<QQmlComponent> numberForms READ NumberForms)
    /// How the fields of a form are named.
    Q_PROPERTY(QString formFieldName MEMBER formFieldName)

public:
    bool InputNumbersAreValid() const { return true; }
    /// Each field's text followed by one space, in order.
    QString GetPuzzleInputValues() const;

protected:
    /// Places the form of the chosen template, so that its numbers are asked for where its puzzle has them.
    void OnActivated() override;
    void OnDeactivated() override;

private:
    QQmlListProperty<QQuickItem> PuzzleInputFields() { return {this, &puzzleInputFields}; }
    QQmlListProperty<QQmlComponent> NumberForms() { return {this, &numberForms}; }

    QQuickItem* puzzlePlaceToSpawn = nullptr;
    QList<QQuickItem*> puzzleInputFields;
    TemplatePageLocal* templates = nullptr;
    QList<QQmlComponent*> numberForms;
    QString formFieldName;
};

/// The name and description of the puzzle.
class PuzzleDescriptionPageLocal : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> inputTexts READ InputTexts)

public:
    /// False while any field is empty or blank.
    bool IsDescriptionValid() const;
    QStringList GetPuzzleDescription() const;

protected:
    void OnDeactivated() override;

private:
    QQmlListProperty<QQuickItem> InputTexts() { return {this, &inputTexts}; }

    QList<QQuickItem*> inputTexts;
};

/// The last step, where the puzzle would be sent.
class SubmitPuzzlesPageLocal : public Node {
    Q_OBJECT
    QML_ELEMENT
};
