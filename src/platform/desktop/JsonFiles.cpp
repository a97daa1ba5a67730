#include "platform/desktop/JsonFiles.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>
#include <cerrno>

#include "platform/SaveStore.h"

// Qt reports most refusals as a plain open error, so the system's own code decides.
void JsonFiles::ThrowFileError(const QString& path) {
    const int code = errno;
    const QString message = path + ": " + qt_error_string(code);
    if (code == EACCES || code == EPERM || code == EROFS) throw SavePermissionError(message);
    throw SaveIoError(message);
}

QByteArray JsonFiles::ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) ThrowFileError(path);
    QByteArray content = file.readAll();
    // A read cut short by the disk would otherwise look like a damaged file, and be set aside.
    if (file.error() != QFileDevice::NoError) ThrowFileError(path);
    return content;
}

QJsonObject JsonFiles::Parse(const QByteArray& content, const QString& path) {
    const QJsonDocument document = QJsonDocument::fromJson(content);
    if (!document.isObject()) throw SaveFormatError(path + ": the file is damaged");
    return document.object();
}

void JsonFiles::Write(const QString& path, const QByteArray& content) {
    if (!QDir().mkpath(QFileInfo(path).path())) ThrowFileError(path);

    QSaveFile file(path);
    // Without the flush, commit() would overlook a full disk and put a cut-off file in place.
    const bool isWritten =
        file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush();
    if (!isWritten || !file.commit()) ThrowFileError(path);
}

QByteArray JsonFiles::Serialized(const QJsonObject& content) {
    return QJsonDocument(content).toJson(QJsonDocument::Compact);
}
