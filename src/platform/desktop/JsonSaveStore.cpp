/*
 * Reads and writes JSON files by name under one folder, and puts the save store on top of that.
 * The store passes itself to KeptChanges both as the place of the saves and as that of the
 * journals.
 */
#include "platform/desktop/JsonSaveStore.h"

#include "platform/desktop/DamagedFiles.h"
#include "platform/desktop/JsonFiles.h"

QJsonObject JsonFolder::ReadWhole(const QString& file) {
    const QString path = folder.filePath(file);
    if (!QFileInfo::exists(path)) return {};
    return JsonFiles::Parse(ReadBytes(path), path);
}

void JsonFolder::WriteWhole(const QString& file, const QJsonObject& content) {
    WriteBytes(folder.filePath(file), JsonFiles::Serialized(content));
}

void JsonFolder::KeepAside(const QString& file) {
    if (!KeepDamagedFileAside(folder.filePath(file))) JsonFiles::ThrowFileError(folder.filePath(file));
}

QByteArray JsonFolder::ReadBytes(const QString& path) { return JsonFiles::ReadBytes(path); }

void JsonFolder::WriteBytes(const QString& path, const QByteArray& content) {
    JsonFiles::Write(path, content);
}

std::optional<QJsonValue> JsonSaveStore::Read(const QString& file, const QString& key) {
    const QJsonValue value = Kept().Read(file, key).value(key);
    // Undefined means that the key is absent; a stored null is a value and is returned.
    if (value.isUndefined()) return std::nullopt;
    return value;
}

bool JsonSaveStore::IsUnread(const QString& file, const QString& key) const {
    return kept && kept->IsUnread(file, key);
}

KeptChanges& JsonSaveStore::Kept() {
    // A read or write before BeginRun starts the run itself, while IsUnread starts none and
    // answers false.
    if (!kept) BeginRun();
    return *kept;
}
