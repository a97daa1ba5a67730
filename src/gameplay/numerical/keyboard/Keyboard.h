#pragma once

#include "gameplay/numerical/keyboard/KeyboardKeys.h"

/// The digit keys, and the field that shows what has been typed between the delete key and the check key.
class Keyboard : public Node {
    Q_OBJECT
    QML_ELEMENT
    /// Called with the typed text at a check. QML would take "onStringOutput" for a signal handler.
    Q_PROPERTY(Call* stringOutput MEMBER onStringOutput)
    Q_PROPERTY(QQuickItem* userInput MEMBER userInput REQUIRED)
    Q_PROPERTY(QQuickItem* defaultText MEMBER defaultText REQUIRED)
    Q_PROPERTY(Node* mistakeLook MEMBER mistakeLook REQUIRED)
    Q_PROPERTY(DeleteKey* deleteKey MEMBER deleteKey REQUIRED)
    Q_PROPERTY(CheckKey* checkKey MEMBER checkKey REQUIRED)

public:
    static constexpr int MaxCharacters = 4;

    void ResetKey();
    /// Lets the player see that the answer was not taken.
    void ShowMistake();

protected:
    void Setup() override;
    void OnActivated() override { ResetKey(); }

private:
    void Type(int keyValue);
    void Delete();
    void Check();
    void Clear();
    void SetTyped(const QString& text);

    Call* onStringOutput = nullptr;
    QQuickItem* userInput = nullptr;
    QQuickItem* defaultText = nullptr;
    Node* mistakeLook = nullptr;
    DeleteKey* deleteKey = nullptr;
    CheckKey* checkKey = nullptr;
    QString typed;
    bool isAnimating = false;
};
