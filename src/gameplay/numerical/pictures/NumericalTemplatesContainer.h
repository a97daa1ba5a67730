#pragma once

#include "gameplay/numerical/pictures/PuzzleTemplateVisual.h"

/// Shows one of the pictures that stand inside it, and fades from one puzzle to the next.
class NumericalTemplatesContainer : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialise(const NumericalPuzzleSo& puzzle);

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    void Show(PuzzleTemplate layout, const QStringList& entries);
    void HidePictures();

    QList<PuzzleTemplateVisual*> puzzleTemplates;
};
