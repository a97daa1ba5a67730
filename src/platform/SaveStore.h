#pragma once

#include <QJsonObject>
#include <optional>
#include <stdexcept>

/// Anything that keeps a value from being saved or loaded.
class SaveError : public std::runtime_error {
public:
    explicit SaveError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

class SaveIoError : public SaveError {
    using SaveError::SaveError;
};

class SavePermissionError : public SaveError {
    using SaveError::SaveError;
};

/// What was stored is not what the game would have written.
class SaveFormatError : public SaveError {
    using SaveError::SaveError;
};

/// Values by key, in files named by relative paths. Every operation may throw a `SaveError`.
class ISaveStore {
public:
    virtual ~ISaveStore() = default;

    virtual std::optional<QJsonValue> Read(const QString& file, const QString& key) = 0;

    /// Sets some keys and keeps the others. The file ends up wholly changed or wholly as it was.
    virtual void Write(const QString& file, const QJsonObject& values) = 0;

    virtual void DeleteKey(const QString& file, const QString& key) = 0;
};
