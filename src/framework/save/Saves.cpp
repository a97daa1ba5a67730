#include "framework/save/Saves.h"

#include "engine/Log.h"

namespace {

void NoteWhetherRead(const QString& file, const QString& key, bool isRead) {
    if (!Saves::UnreadValues::Exists()) return;
    Saves::UnreadValues& unread = Saves::UnreadValues::Current();
    isRead ? unread.Remove(file, key) : unread.Insert(file, key);
}

} // namespace

bool Saves::IsUnread(const QString& file, const QString& key) {
    return UnreadValues::Exists() && UnreadValues::Current().Contains(file, key);
}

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
    try {
        std::optional<QJsonValue> value = PlatformServices::Current().saves->Read(file, key);
        NoteWhetherRead(file, key, true);
        return value;
    } catch (const SaveFormatError&) {
        NoteWhetherRead(file, key, true);
        throw;
    } catch (const SaveError&) {
        NoteWhetherRead(file, key, false);
        throw;
    }
}

void Saves::Save(const QString& file, const QList<Entry>& entries) {
    QJsonObject values;
    QStringList keptKeys;
    for (const Entry& entry : entries) {
        if (IsUnread(file, entry.key))
            keptKeys.append(entry.key);
        else
            values.insert(entry.key, entry.value);
    }
    if (!values.isEmpty() || keptKeys.isEmpty()) PlatformServices::Current().saves->Write(file, values);
    if (!keptKeys.isEmpty())
        throw SaveIoError(file + ": " + keptKeys.join(", ") +
                          " could not be read, so what is saved there stays");
}

bool Saves::KeyExists(const QString& file, const QString& key) {
    return PlatformServices::Current().saves->Read(file, key).has_value();
}

void Saves::DeleteKey(const QString& file, const QString& key) {
    PlatformServices::Current().saves->DeleteKey(file, key);
}
