#pragma once

#include "shell/widgets/PlainButton.h"

/// What tiles and operators share: they shrink under the finger, and are lit while pressed or selected.
class InteractivePiece : public PlainButton {
    Q_OBJECT
    QML_ANONYMOUS
    /// Holds the face, and moves and scales while the touch area stays as it is.
    Q_PROPERTY(Node* imageRect MEMBER imageRect REQUIRED)
    Q_PROPERTY(double pressedScale MEMBER pressedScale REQUIRED)
    Q_PROPERTY(bool isLit READ IsLit NOTIFY LookChanged)

public:
    bool IsSelected() const { return isSelected; }
    void SetSelected(bool selected);

signals:
    void LookChanged();

protected:
    Node* ImageRect() const { return imageRect; }

    void OnPointerDown(const Pointer&) override { SetPressed(true); }

private:
    void OnPointerUp(const Pointer&) override { SetPressed(false); }
    void OnPressCancelled() override { SetPressed(false); }

    bool IsLit() const { return isSelected || isPressed; }
    void SetPressed(bool pressed);

    Node* imageRect = nullptr;
    double pressedScale = 1;
    bool isSelected = false;
    bool isPressed = false;
};
