/*
 * Converts between enum values and their names through Qt's meta-object data. The macro gives each
 * enum a namespace of its own to carry that data, then lifts the enum out with `using`; the
 * templates accept only enums registered this way with Qt.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaEnum>
#include <optional>

/// Declares an `enum class` whose values have names and which QML can spell as `Name.Value`.
// clang-format off
#define SCENE_ENUM(Name, ...)            \
    namespace Name##Scope {              \
    Q_NAMESPACE                          \
    QML_NAMED_ELEMENT(Name)              \
    enum class Name { __VA_ARGS__ };     \
    Q_ENUM_NS(Name)                      \
    }                                    \
    using Name##Scope::Name
// clang-format on

template <class T>
concept NamedEnum = std::is_enum_v<T> && bool(QtPrivate::IsQEnumHelper<T>::Value);

template <NamedEnum E>
QString NameOf(E value) {
    // A value without a name gives an empty string, as valueToKey then returns null.
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value)));
}

template <NamedEnum E>
QList<E> AllValuesOf() {
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    QList<E> values;
    for (int i = 0; i < meta.keyCount(); ++i) values.append(static_cast<E>(meta.value(i)));
    return values;
}

// The match is exact, including case; an unknown name gives nullopt.
template <NamedEnum E>
std::optional<E> ValueNamed(const QString& name) {
    for (E value : AllValuesOf<E>()) {
        if (NameOf(value) == name) return value;
    }
    return std::nullopt;
}
