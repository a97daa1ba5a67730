#pragma once

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QPoint>
#include <memory>

#include "engine/SceneEnum.h"
#include "platform/SaveStore.h"

/// Turns values and records into JSON and back. What is read comes from outside: anything of the wrong type,
/// out of range or missing throws a `SaveFormatError`.
///
/// A record lists its fields once, in `void Describe(Json::Fields&)`. If it also has `void Validate() const`,
/// that runs after reading, and states the record's rules with `Json::Require`.
namespace Json {

class Fields;

template <class T>
concept Record = requires(T record, Fields fields) {
    record.Describe(fields);
};

void Require(bool rule, const char* otherwise);

template <class T>
struct Codec;

template <class T>
QJsonValue Encode(const T& value) {
    return Codec<T>::Encode(value);
}

template <class T>
T Decode(const QJsonValue& json) {
    return Codec<T>::Decode(json);
}

/// One record's fields, on their way into JSON or out of it.
class Fields {
public:
    template <Record T>
    static QJsonObject Write(const T& record) {
        Fields fields(false, {});
        const_cast<T&>(record).Describe(fields); // Writing changes nothing.
        return fields.object;
    }

    template <Record T>
    static void Read(const QJsonValue& json, T& record) {
        Require(json.isObject(), "not a record");
        Fields fields(true, json.toObject());
        record.Describe(fields);
        if constexpr (requires { record.Validate(); }) record.Validate();
    }

    template <class T>
    void operator()(const QString& name, T& value) {
        if (!isReading) {
            object.insert(name, Encode(value));
            return;
        }
        try {
            value = Decode<T>(object.value(name));
        } catch (const SaveFormatError& error) {
            throw SaveFormatError(name + ": " + error.what());
        }
    }

private:
    Fields(bool isReading, QJsonObject object) : isReading(isReading), object(std::move(object)) {}

    bool isReading;
    QJsonObject object;
};

template <>
struct Codec<bool> {
    static QJsonValue Encode(bool value) { return value; }
    static bool Decode(const QJsonValue& json);
};

template <std::signed_integral T>
struct Codec<T> {
    static QJsonValue Encode(T value) { return static_cast<qint64>(value); }

    static T Decode(const QJsonValue& json) {
        const qint64 value = json.toInteger(0);
        Require(value == json.toInteger(1) && std::in_range<T>(value), "not a whole number in range");
        return static_cast<T>(value);
    }
};

template <>
struct Codec<double> {
    static QJsonValue Encode(double value) { return value; }
    static double Decode(const QJsonValue& json);
};

template <>
struct Codec<QString> {
    static QJsonValue Encode(const QString& value) { return value; }
    static QString Decode(const QJsonValue& json);
};

template <>
struct Codec<QPoint> {
    static QJsonValue Encode(QPoint value);
    static QPoint Decode(const QJsonValue& json);
};

template <>
struct Codec<QColor> {
    static QJsonValue Encode(const QColor& value);
    static QColor Decode(const QJsonValue& json);
};

template <NamedEnum E>
struct Codec<E> {
    static QJsonValue Encode(E value) { return NameOf(value); }

    static E Decode(const QJsonValue& json) {
        const std::optional<E> value = ValueNamed<E>(json.toString());
        Require(value.has_value(), "not a known value");
        return *value;
    }
};

template <class T>
struct Codec<QList<T>> {
    static QJsonValue Encode(const QList<T>& list) {
        QJsonArray array;
        for (const T& item : list) array.append(Json::Encode(item));
        return array;
    }

    static QList<T> Decode(const QJsonValue& json) {
        Require(json.isArray(), "not a list");
        QList<T> list;
        for (const QJsonValue item : json.toArray()) list.append(Json::Decode<T>(item));
        return list;
    }
};

/// Leaves a value as it is, for a caller that decodes the items of a list one by one.
template <>
struct Codec<QJsonValue> {
    static QJsonValue Encode(const QJsonValue& value) { return value; }
    static QJsonValue Decode(const QJsonValue& json) { return json; }
};

template <Record T>
struct Codec<T> {
    static QJsonValue Encode(const T& record) { return Fields::Write(record); }

    static T Decode(const QJsonValue& json) {
        T record{};
        Fields::Read(json, record);
        return record;
    }
};

/// A record that is shared by reference and whose kind is known beforehand.
template <Record T>
struct Codec<std::shared_ptr<T>> {
    static QJsonValue Encode(const std::shared_ptr<T>& record) { return Fields::Write(*record); }
    static std::shared_ptr<T> Decode(const QJsonValue& json) {
        return std::make_shared<T>(Json::Decode<T>(json));
    }
};

} // namespace Json
