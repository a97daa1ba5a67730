#include "framework/save/Saves.h"

#include "engine/Log.h"

void Saves::Guarded(const QString& logPrefix, const Action& access) {
    try {
        access();
    } catch (const std::exception& error) {
        Log::Info(logPrefix + error.what());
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

void Saves::Save(const QString& file, const QList<Entry>& entries) {
    QJsonObject values;
    for (const Entry& entry : entries) values.insert(entry.key, entry.value);
    PlatformServices::Current().saves->Write(file, values);
}

bool Saves::KeyExists(const QString& file, const QString& key) {
    return PlatformServices::Current().saves->Read(file, key).has_value();
}

void Saves::DeleteKey(const QString& file, const QString& key) {
    PlatformServices::Current().saves->DeleteKey(file, key);
}
