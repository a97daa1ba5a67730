/*
 * Serves reads from a map in memory and passes changes on to KeptChanges, which calls back into
 * ReadWhole, WriteWhole and KeepAside to work on the INI file. The constructor fills the map, from
 * the file and the kept changes together where it can. Failed reads and writes do not reach the
 * game as exceptions: they are logged or the file is noted as unread, and the map goes on
 * answering.
 */
#include "platform/desktop/IniPreferences.h"

#include <QSettings>

#include "engine/Log.h"
#include "platform/desktop/DamagedFiles.h"
#include "platform/desktop/JsonFiles.h"

IniPreferences::IniPreferences(const QDir& folder, JsonFolder& files)
    : path(folder.filePath(FileName)), files(files), kept(*this, files, folder, "preferences") {
    try {
        // This already includes changes that earlier runs could not save.
        values = kept.Read(FileName).toVariantMap();
    } catch (const SaveFormatError&) {
        // What could be read goes into a sound file at once, or the next launch would find nothing at all.
        // The settings keep what they parsed, so the damage is seen once only, here.
        values = Parse().first;
        if (!KeepDamagedFileAside(path)) {
            // With the damaged file still in place, the values in memory may be incomplete. Noting
            // it as unread makes later changes merge with the file instead of replacing what it
            // holds.
            kept.NoteUnread(FileName);
            return;
        }
        QList<Change> readable;
        for (const auto& [key, value] : values.asKeyValueRange())
            readable.append({key, QJsonValue::fromVariant(value)});
        Store(readable);
    } catch (const SaveError& error) {
        Log::Info(QString("The preferences could not be read, so what they hold stays as it is: ") +
                  error.what());
        kept.NoteUnread(FileName);
    }
}

bool IniPreferences::HasKey(const QString& key) const { return values.contains(key); }

int IniPreferences::GetInt(const QString& key, int defaultValue) const {
    bool isNumber = false;
    const int value = values.value(key).toInt(&isNumber);
    // A missing key and a text that is no whole number both give the default; the text "12" gives
    // 12.
    return isNumber ? value : defaultValue;
}

QString IniPreferences::GetString(const QString& key, const QString& defaultValue) const {
    return values.value(key, defaultValue).toString();
}

void IniPreferences::Store(const QList<Change>& changes) {
    // The map changes before the file is tried, so the game reads its new values even when the
    // write fails.
    for (const Change& change : changes) {
        if (change.IsRemoval()) {
            values.remove(change.key);
        } else {
            values.insert(change.key, change.value.toVariant());
        }
    }
    try {
        kept.Write(FileName, changes);
    } catch (const SaveError& error) {
        Log::Info(QString("The preferences could not be written: ") + error.what());
    }
}

std::pair<QVariantMap, QSettings::Status> IniPreferences::Parse() const {
    const QSettings file(path, QSettings::IniFormat);
    QVariantMap content;
    for (const QString& key : file.allKeys()) content.insert(key, file.value(key));
    return {content, file.status()};
}

QJsonObject IniPreferences::ReadWhole(const QString&) {
    // No file yet counts as an empty one, so a first run is not an error.
    if (!QFileInfo::exists(path)) return {};
    // The settings' own read gives no reason for a refused open.
    files.ReadBytes(path);
    const auto [content, status] = Parse();
    if (status == QSettings::AccessError) throw SaveIoError(path + ": the file could not be read");
    // The kind of error decides what happens next: a damaged file may be set aside, while an
    // unreadable one has to wait.
    if (status == QSettings::FormatError) throw SaveFormatError(path + ": the file is damaged");
    return QJsonObject::fromVariantMap(content);
}

void IniPreferences::WriteWhole(const QString&, const QJsonObject& content) {
    QSettings file(path, QSettings::IniFormat);
    // The content is the whole file, so keys that it lacks must go, or removed preferences would
    // come back.
    for (const QString& key : file.allKeys()) {
        if (!content.contains(key)) file.remove(key);
    }
    for (auto entry = content.begin(); entry != content.end(); ++entry) {
        const QJsonValue value = entry.value();
        file.setValue(entry.key(),
                      value.isArray() ? QVariant(value.toVariant().toStringList()) : value.toVariant());
    }
    // Without this the settings would write later, and the status below could not tell of a
    // failure.
    file.sync();
    if (file.status() != QSettings::NoError)
        throw SaveIoError(path + ": the preferences could not be written");
}

void IniPreferences::KeepAside(const QString&) {
    // ThrowFileError reads errno, so it must directly follow the failed rename.
    if (!KeepDamagedFileAside(path)) JsonFiles::ThrowFileError(path);
}
