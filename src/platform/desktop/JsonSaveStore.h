#pragma once

#include <QDir>

#include "platform/SaveStore.h"

/// Keeps each save file as one JSON object under the data folder.
class JsonSaveStore : public ISaveStore {
public:
    explicit JsonSaveStore(const QDir& folder) : folder(folder) {}

    std::optional<QJsonValue> Read(const QString& file, const QString& key) override;
    void Write(const QString& file, const QJsonObject& values) override;
    void DeleteKey(const QString& file, const QString& key) override;

private:
    QDir folder;
};
