#pragma once

#include "shell/navigation/PageData.h"

/// Follows a completed puzzle, and leads on to the next one or Home.
class WinPage : public PageData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Node* newGameButton MEMBER newGameButton REQUIRED)
    Q_PROPERTY(bool skipUsed MEMBER skipUsed NOTIFY SkipUsedChanged)

public:
    Q_INVOKABLE void Button_NewGame();

signals:
    void SkipUsedChanged();

protected:
    void StartInit() override;
    void OnActivated() override;

private:
    Node* newGameButton = nullptr;
    bool skipUsed = false;
};
