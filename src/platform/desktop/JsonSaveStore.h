#pragma once

#include <QDir>

#include "platform/SaveStore.h"

/// Keeps each save file as one JSON object under the data folder.
///
/// Only a file whose content cannot be parsed counts as damaged: a write sets it aside and starts a new one.
/// A file that cannot be opened or read is left as it is, and the write fails.
class JsonSaveStore : public ISaveStore {
public:
    explicit JsonSaveStore(const QDir& folder) : folder(folder) {}

    std::optional<QJsonValue> Read(const QString& file, const QString& key) override;
    void Write(const QString& file, const QJsonObject& values) override;
    void DeleteKey(const QString& file, const QString& key) override;

protected:
    /// The content of a file that exists. Throws a `SaveIoError` or a `SavePermissionError` when it cannot
    /// be read.
    virtual QByteArray ReadBytes(const QString& path);

private:
    /// The file's object, empty when there is no such file. Throws a `SaveFormatError` when it is damaged.
    QJsonObject ReadFile(const QString& path);
    QJsonObject ReadFileOrKeepItAside(const QString& path);

    QDir folder;
};
