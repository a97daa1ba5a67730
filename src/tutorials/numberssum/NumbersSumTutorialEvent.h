#pragma once

#include <QQmlListProperty>

#include "engine/Call.h"

/// A moment of the NumbersSum tutorial that the template wires to what comes next: `NumbersSumTutorialEvent
/// { Call { target: nextDigit; handler: "OnTutorialPartCompleted" } }`.
class NumbersSumTutorialEvent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Call> listeners READ Listeners)
    Q_CLASSINFO("DefaultProperty", "listeners")

public:
    void Raise() const {
        for (const Call* listener : listeners) Call::Run(listener);
    }

private:
    QQmlListProperty<Call> Listeners() { return {this, &listeners}; }

    QList<Call*> listeners;
};
