#pragma once

#include "gameplay/interactive/InteractivePiece.h"

/// A number tile. It stays in its place on the board, and only its image flies.
class Hexagon : public InteractivePiece {
    Q_OBJECT
    QML_ELEMENT
    /// As text, because a JavaScript number would round a long one.
    Q_PROPERTY(QString text READ Text NOTIFY ValueChanged)

public:
    qint64 Value() const { return value; }
    void SetValue(qint64 newValue);

    /// Shows the tile with a number, at rest and unselected, whatever it was doing.
    void Initialise(qint64 number);
    /// Flies onto another tile and is hidden there, and then runs `callback`.
    void MoveTo(const Hexagon* target, Action callback);
    /// Takes the result of a move, with a pulse.
    void UpdateValue(qint64 newValue);
    /// Brings back a tile that flew away.
    void UndoMove();
    void Shake();

signals:
    void ValueChanged();

protected:
    void OnDeactivated() override;

private:
    void OnPointerDown(const Pointer& pointer) override;

    QString Text() const { return QString::number(value); }
    void ComeToRest();

    qint64 value = 0;
};
