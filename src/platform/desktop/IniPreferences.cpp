#include "platform/desktop/IniPreferences.h"

#include <QSettings>

#include "engine/Log.h"
#include "platform/desktop/DamagedFiles.h"

IniPreferences::IniPreferences(const QDir& folder) : path(folder.filePath("preferences.ini")) {
    bool isDamaged = false;
    {
        const QSettings file(path, QSettings::IniFormat);
        for (const QString& key : file.allKeys()) values.insert(key, file.value(key));
        isDamaged = file.status() != QSettings::NoError;
    }
    // What could be read goes into a sound file at once, or the next launch would find nothing at all.
    if (isDamaged && KeepDamagedFileAside(path)) SetValues({});
}

bool IniPreferences::HasKey(const QString& key) const { return values.contains(key); }

int IniPreferences::GetInt(const QString& key, int defaultValue) const {
    bool isNumber = false;
    const int value = values.value(key).toInt(&isNumber);
    return isNumber ? value : defaultValue;
}

QString IniPreferences::GetString(const QString& key, const QString& defaultValue) const {
    return values.value(key, defaultValue).toString();
}

void IniPreferences::SetValues(const QVariantMap& newValues) {
    values.insert(newValues);
    Write();
}

void IniPreferences::DeleteKey(const QString& key) {
    if (values.remove(key) > 0) Write(key);
}

void IniPreferences::Write(const QString& removedKey) const {
    // All of them, so that this write also makes up for a failed one or a file that was kept aside.
    QSettings file(path, QSettings::IniFormat);
    if (!removedKey.isEmpty()) file.remove(removedKey);
    for (const auto& [name, stored] : values.asKeyValueRange()) file.setValue(name, stored);
    file.sync();
    if (file.status() != QSettings::NoError) Log::Info("The preferences could not be written to " + path);
}
