#pragma once

#include <QQmlComponent>

#include "engine/Node.h"
#include "gameplay/numerical/NumericalPuzzleSo.h"

/// The picture of one layout. Its `figure` is made when it is first filled, since most are never seen in a
/// sitting. The slots are the figure's items with the tag "Entry", in scene order.
class PuzzleTemplateVisual : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "figure")
    Q_PROPERTY(PuzzleTemplate puzzleTemplate MEMBER puzzleTemplate)
    Q_PROPERTY(QQmlComponent* figure MEMBER figure)

public:
    PuzzleTemplate Template() const { return puzzleTemplate; }

    /// Needs an entry for every slot. Shows the player's division sign, and the "?" in the theme colour.
    void PopulateData(const QStringList& entries);

private:
    void MakeFigure();

    PuzzleTemplate puzzleTemplate = PuzzleTemplate::Octagon;
    QQmlComponent* figure = nullptr;
    QList<QQuickItem*> stringEntries;
};

/// A picture that fills itself, for showing what a category is like.
class SampleTemplateVisual : public PuzzleTemplateVisual {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList entries MEMBER entries REQUIRED)

protected:
    /// Each time, because the theme may have changed meanwhile.
    void OnActivated() override;

private:
    QStringList entries;
};
