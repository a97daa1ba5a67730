#pragma once

#include "pages/home/HomeCards.h"
#include "shell/navigation/PageData.h"

/// Where the player picks what to play.
class HomePage : public PageData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScrollPuzzles* scrollPuzzles MEMBER scrollPuzzles REQUIRED)

public:
    /// Selects what the showing card offers, and leads to wherever playing it begins.
    Q_INVOKABLE void Button_Select();

protected:
    void OnActivated() override;

private:
    ScrollPuzzles* scrollPuzzles = nullptr;
};
