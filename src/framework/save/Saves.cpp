/*
 * Passes reads and changes to the platform's save store, and offers guards that turn exceptions
 * into log lines. Reading, saving and deleting here have no guard of their own, so an error from
 * the store reaches the caller unless the call is wrapped in one.
 */
#include "framework/save/Saves.h"

#include "engine/Log.h"

namespace {

// Fetched anew on each access. The platform services need their store in place before the first
// one.
ISaveStore& Store() { return *PlatformServices::Current().saves; }

} // namespace

bool Saves::IsUnread(const QString& file, const QString& key) { return Store().IsUnread(file, key); }

bool Saves::Guarded(const QString& logPrefix, const Action& access) {
    try {
        access();
        return true;
    } catch (const std::exception& error) {
        Log::Info(logPrefix + error.what());
        return false;
    }
}

void Saves::GuardedAgainstFileErrors(const Action& write) {
    try {
        write();
    } catch (const SaveIoError&) {
        Log::Info("The file is open elsewhere or there was not enough storage space");
    } catch (const SavePermissionError&) {
        Log::Info("You do not have the required permissions");
    }
}

std::optional<QJsonValue> Saves::Read(const QString& file, const QString& key) {
    return Store().Read(file, key);
}

void Saves::Save(const QString& file, const QList<Entry>& entries) {
    QList<Change> changes;
    for (const Entry& entry : entries) changes.append(entry.change);
    Store().Write(file, changes);
}

bool Saves::KeyExists(const QString& file, const QString& key) { return Store().Read(file, key).has_value(); }

void Saves::DeleteKey(const QString& file, const QString& key) {
    // A deletion is a change whose value is Undefined, and it takes the same way through `Write`
    // as a save.
    Store().Write(file, {{key, QJsonValue::Undefined}});
}
