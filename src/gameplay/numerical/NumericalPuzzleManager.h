#pragma once

#include "gameplay/BasePlayManager.h"
#include "gameplay/numerical/keyboard/Keyboard.h"
#include "gameplay/numerical/pictures/NumericalTemplatesContainer.h"

/// The mode of the four picture categories: it shows the picture and judges what the player types.
class NumericalPuzzleManager : public BasePlayManager<NumericalPuzzleSo> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Keyboard* keyboard MEMBER keyboard REQUIRED)
    Q_PROPERTY(NumericalTemplatesContainer* templatesContainer MEMBER templatesContainer REQUIRED)

public:
    Q_INVOKABLE void OnAnswerChecked(const QString& input);

protected:
    void DisplayData(bool isResume) override;

private:
    Keyboard* keyboard = nullptr;
    NumericalTemplatesContainer* templatesContainer = nullptr;
};
