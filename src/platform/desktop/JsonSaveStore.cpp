#include "platform/desktop/JsonSaveStore.h"

#include <QJsonDocument>
#include <QSaveFile>
#include <cerrno>

#include "platform/desktop/DamagedFiles.h"

namespace {

/// Qt reports most refusals as a plain open error, so the system's own code decides.
[[noreturn]] void ThrowFileError(const QString& path) {
    const int code = errno;
    const QString message = path + ": " + qt_error_string(code);
    if (code == EACCES || code == EPERM || code == EROFS) throw SavePermissionError(message);
    throw SaveIoError(message);
}

void WriteFile(const QString& path, const QJsonObject& content) {
    if (!QDir().mkpath(QFileInfo(path).path())) ThrowFileError(path);

    QSaveFile file(path);
    const QByteArray bytes = QJsonDocument(content).toJson(QJsonDocument::Compact);
    // Without the flush, commit() would overlook a full disk and put a cut-off file in place.
    const bool isWritten =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    if (!isWritten || !file.commit()) ThrowFileError(path);
}

} // namespace

std::optional<QJsonValue> JsonSaveStore::Read(const QString& file, const QString& key) {
    const QJsonValue value = ReadFile(folder.filePath(file)).value(key);
    if (value.isUndefined()) return std::nullopt;
    return value;
}

void JsonSaveStore::Write(const QString& file, const QJsonObject& values) {
    QJsonObject content = ReadFileOrKeepItAside(folder.filePath(file));
    for (auto entry = values.begin(); entry != values.end(); ++entry)
        content.insert(entry.key(), entry.value());
    WriteFile(folder.filePath(file), content);
}

void JsonSaveStore::DeleteKey(const QString& file, const QString& key) {
    QJsonObject content = ReadFile(folder.filePath(file));
    if (!content.take(key).isUndefined()) WriteFile(folder.filePath(file), content);
}

QByteArray JsonSaveStore::ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) ThrowFileError(path);
    QByteArray content = file.readAll();
    // A read cut short by the disk would otherwise look like a damaged file, and be set aside.
    if (file.error() != QFileDevice::NoError) ThrowFileError(path);
    return content;
}

QJsonObject JsonSaveStore::ReadFile(const QString& path) {
    if (!QFileInfo::exists(path)) return {};
    const QJsonDocument document = QJsonDocument::fromJson(ReadBytes(path));
    if (!document.isObject()) throw SaveFormatError(path + ": the file is damaged");
    return document.object();
}

QJsonObject JsonSaveStore::ReadFileOrKeepItAside(const QString& path) {
    try {
        return ReadFile(path);
    } catch (const SaveFormatError&) {
        if (!KeepDamagedFileAside(path)) ThrowFileError(path);
        return {};
    }
}
