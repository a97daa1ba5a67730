#pragma once

#include "engine/Basics.h"
#include "framework/save/Json.h"
#include "framework/save/SavingData.h"
#include "platform/PlatformServices.h"

/// Typed access to the save store, and the guards that every access runs in.
///
/// A failure is logged and goes no further: what is in memory stays as it was, and the game plays on.
namespace Saves {

inline constexpr char LoadFailed[] = "Fail to load: ";
inline constexpr char SaveFailed[] = "Fail to save: ";

/// Logs a failure of `access` as the prefix followed by the error's message.
void Guarded(const QString& logPrefix, const Action& access);

/// Logs a fixed text when `write` meets an input/output or a permission error, and lets other errors pass.
void GuardedAgainstFileErrors(const Action& write);

template <class T>
T Load(const QString& file, const QString& key, const T& defaultValue = {}) {
    const std::optional<QJsonValue> json = PlatformServices::Current().saves->Read(file, key);
    return json ? Json::Decode<T>(*json) : defaultValue;
}

/// A key with its new value.
struct Entry {
    template <class T>
    Entry(QString key, const T& value) : key(std::move(key)), value(Json::Encode(value)) {}

    QString key;
    QJsonValue value;
};

/// Saves several keys of one file in a single write.
void Save(const QString& file, const QList<Entry>& entries);

template <class T>
void Save(const QString& file, const QString& key, const T& value) {
    Save(file, {Entry(key, value)});
}

bool KeyExists(const QString& file, const QString& key);
void DeleteKey(const QString& file, const QString& key);

/// A guarded load into `value`, which keeps what it has if the load fails.
template <class T>
void TryLoad(const QString& file, const QString& key, T& value,
             const std::type_identity_t<T>& defaultValue = {}, const QString& logPrefix = LoadFailed) {
    Guarded(logPrefix, [&] { value = Load(file, key, defaultValue); });
}

template <class T>
void TrySave(const QString& file, const QString& key, const T& value, const QString& logPrefix = SaveFailed) {
    Guarded(logPrefix, [&] { Save(file, key, value); });
}

} // namespace Saves
