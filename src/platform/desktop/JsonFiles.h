#pragma once

#include <QJsonObject>

/// The files of the data folder that hold one JSON object each, read whole and replaced whole.
namespace JsonFiles {

/// Throws the `SaveError` that the system's last error stands for.
[[noreturn]] void ThrowFileError(const QString& path);

/// The content of a file that exists. Throws a `SaveIoError` or a `SavePermissionError` when it cannot be
/// read.
QByteArray ReadBytes(const QString& path);

/// Throws a `SaveFormatError` when the content is not one object.
QJsonObject Parse(const QByteArray& content, const QString& path);

/// Replaces the file atomically, with its folder made first: what is there afterwards is the old content or
/// the new one.
void Write(const QString& path, const QByteArray& content);

QByteArray Serialized(const QJsonObject& content);

} // namespace JsonFiles
