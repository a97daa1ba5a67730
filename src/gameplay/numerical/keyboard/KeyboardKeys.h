#pragma once

#include "shell/widgets/CustomClickAnimation.h"

/// The key of the digit on its label.
class Key : public CustomClickAnimation {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* label MEMBER label REQUIRED)

public:
    int KeyValue() const { return label->property("text").toInt(); }

private:
    QQuickItem* label = nullptr;
};

/// A key that is there only while something is typed. Its image slides in from -`oxPos` to `oxPos`.
class SlidingKey : public CustomClickAnimation {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Node* imageRect MEMBER imageRect REQUIRED)

public:
    /// Each of the three cuts a running slide short, whose callback is then dropped.
    void SlideIn(Action onArrived = {});
    void SlideOut(Action onLeft = {});
    void Hide();

protected:
    explicit SlidingKey(double oxPos) : oxPos(oxPos) {}

    static constexpr double Reach = 90;

private:
    void SlideTo(double x, Action onEnded);

    Node* imageRect = nullptr;
    double oxPos;
};

/// Hands the typed answer in. It comes from the right.
class CheckKey : public SlidingKey {
    Q_OBJECT
    QML_ELEMENT

public:
    CheckKey() : SlidingKey(-Reach) {}
};

/// Clears the typed answer. It comes from the left.
class DeleteKey : public SlidingKey {
    Q_OBJECT
    QML_ELEMENT

public:
    DeleteKey() : SlidingKey(Reach) {}
};
