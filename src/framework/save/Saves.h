#pragma once

#include <QSet>

#include "engine/Ambient.h"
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

/// The values of one run of the game whose file could not be read: a disk error, a refused permission, no
/// file handle left. Until a read of one succeeds, it is not written, so that the default the game fell back
/// on never replaces what is saved. A damaged file is not among them: what it holds is lost anyway.
class UnreadValues : public Ambient<UnreadValues> {
public:
    bool Contains(const QString& file, const QString& key) const { return keys.contains({file, key}); }
    void Insert(const QString& file, const QString& key) { keys.insert({file, key}); }
    void Remove(const QString& file, const QString& key) { keys.remove({file, key}); }

private:
    QSet<std::pair<QString, QString>> keys;
};

/// Logs a failure of `access` as the prefix followed by the error's message. Answers whether it succeeded.
bool Guarded(const QString& logPrefix, const Action& access);

/// Logs a fixed text when `write` meets an input/output or a permission error, and lets other errors pass.
void GuardedAgainstFileErrors(const Action& write);

/// Whether the last read of the key met a file that could not be read, so that what is saved there stays.
bool IsUnread(const QString& file, const QString& key);

/// The stored value, if there is one. Notes in `UnreadValues` whether the file could be read.
std::optional<QJsonValue> Read(const QString& file, const QString& key);

template <class T>
T Load(const QString& file, const QString& key, const T& defaultValue = {}) {
    const std::optional<QJsonValue> json = Read(file, key);
    return json ? Json::Decode<T>(*json) : defaultValue;
}

/// A key with its new value.
struct Entry {
    template <class T>
    Entry(QString key, const T& value) : key(std::move(key)), value(Json::Encode(value)) {}

    QString key;
    QJsonValue value;
};

/// Saves several keys of one file in a single write. A key whose value could not be read is left as it is,
/// and the save then fails with a `SaveIoError` after writing the others.
void Save(const QString& file, const QList<Entry>& entries);

template <class T>
void Save(const QString& file, const QString& key, const T& value) {
    Save(file, {Entry(key, value)});
}

bool KeyExists(const QString& file, const QString& key);
void DeleteKey(const QString& file, const QString& key);

/// A guarded load into `value`, which keeps what it has if the load fails. Answers whether it succeeded.
template <class T>
bool TryLoad(const QString& file, const QString& key, T& value,
             const std::type_identity_t<T>& defaultValue = {}, const QString& logPrefix = LoadFailed) {
    return Guarded(logPrefix, [&] { value = Load(file, key, defaultValue); });
}

template <class T>
void TrySave(const QString& file, const QString& key, const T& value, const QString& logPrefix = SaveFailed) {
    Guarded(logPrefix, [&] { Save(file, key, value); });
}

} // namespace Saves
