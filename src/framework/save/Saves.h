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

/// Logs a failure of `access` as the prefix followed by the error's message. Answers whether it succeeded.
bool Guarded(const QString& logPrefix, const Action& access);

/// Logs a fixed text when `write` meets an input/output or a permission error, and lets other errors pass.
void GuardedAgainstFileErrors(const Action& write);

/// Whether the last read of the key met a file that could not be read, so that the run counts the value from
/// its default, and its changes meet what is saved by their `Merge` once the file can be read.
bool IsUnread(const QString& file, const QString& key);

/// The stored value, if there is one.
std::optional<QJsonValue> Read(const QString& file, const QString& key);

template <class T>
T Load(const QString& file, const QString& key, const T& defaultValue = {}) {
    const std::optional<QJsonValue> json = Read(file, key);
    return json ? Json::Decode<T>(*json) : defaultValue;
}

/// A key with its new value, and how that meets what is saved if the run could not read it.
struct Entry {
    template <class T>
    Entry(QString key, const T& value, Merge merge = Merge::Replace, QStringList identity = {})
        : change{std::move(key), Json::Encode(value), merge, std::move(identity)} {}

    Change change;
};

/// Saves several keys of one file in a single write. What cannot be written yet is kept, and written once
/// the file can be read and written; the save fails only when it could not even be kept.
void Save(const QString& file, const QList<Entry>& entries);

template <class T>
void Save(const QString& file, const QString& key, const T& value, Merge merge = Merge::Replace) {
    Save(file, {Entry(key, value, merge)});
}

bool KeyExists(const QString& file, const QString& key);
void DeleteKey(const QString& file, const QString& key);

/// A guarded load into `value`, which keeps what it has if the load fails. Answers whether it succeeded.
template <class T>
bool TryLoad(const QString& file, const QString& key, T& value,
             const std::type_identity_t<T>& defaultValue = {}, const QString& logPrefix = LoadFailed) {
    return Guarded(logPrefix, [&] { value = Load(file, key, defaultValue); });
}

/// A guarded save. Answers whether the value is saved or kept to be saved.
template <class T>
bool TrySave(const QString& file, const QString& key, const T& value, const QString& logPrefix = SaveFailed,
             Merge merge = Merge::Replace) {
    return Guarded(logPrefix, [&] { Save(file, key, value, merge); });
}

} // namespace Saves
