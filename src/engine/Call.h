#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

/// A designer's wiring of an event to a handler: `clickEvent: Call { target: home; handler: "Button_Select"
/// }`.
///
/// Unlike a QML signal handler, it keeps JavaScript off the stack, so an error in the handler unwinds to
/// the engine's guard and not through QML, which would abort the process.
class Call : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* target MEMBER target REQUIRED)
    Q_PROPERTY(QString handler MEMBER handler REQUIRED)

public:
    /// Calls the `Q_INVOKABLE` handler with the arguments. An event that nobody wired does nothing.
    template <class... Args>
    static void Run(const Call* call, Args... args) {
        std::array<void*, 1 + sizeof...(Args)> values{nullptr, &args...};
        if (call) call->Invoke({QMetaType::fromType<Args>()...}, values.data());
    }

private:
    void Invoke(const QList<QMetaType>& types, void** values) const;

    QObject* target = nullptr;
    QString handler;
};
