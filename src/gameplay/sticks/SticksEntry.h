#pragma once

#include "gameplay/sticks/StickSlot.h"
#include "gameplay/sticks/SticksUtil.h"

/// One character of the equation. Its slots are the items inside it, in the order of their places.
class SticksEntry : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* stick MEMBER stick REQUIRED)
    /// For an entry that is only a picture: the character that it shows by itself.
    Q_PROPERTY(QString sample MEMBER sample)

public:
    void Initialise(QChar initialChar, Action onEquationChanged);

    QChar CharValue() const { return charValue; }
    int CurrentNumberOfMoves() const;
    QList<StickSlot*> AvailableSlots() const;

protected:
    void OnCreated() override;

private:
    void ReadCharValue();

    QQmlComponent* stick = nullptr;
    QString sample;
    QChar charValue;
    QList<StickSlot*> stickSlots;
};
