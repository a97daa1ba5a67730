#pragma once

#include <QDir>

#include "platform/desktop/KeptChanges.h"

/// Files of one JSON object each under a folder, read whole and replaced atomically.
class JsonFolder : public KeptChanges::Files {
public:
    explicit JsonFolder(const QDir& folder) : folder(folder) {}

    QJsonObject ReadWhole(const QString& file) override;
    void WriteWhole(const QString& file, const QJsonObject& content) override;
    void KeepAside(const QString& file) override;

    /// The content of a file that exists. Throws a `SaveIoError` or a `SavePermissionError` when it cannot
    /// be read.
    virtual QByteArray ReadBytes(const QString& path);
    virtual void WriteBytes(const QString& path, const QByteArray& content);

protected:
    QDir folder;
};

/// Keeps each save file as one JSON object under the data folder.
///
/// Only a file whose content cannot be parsed counts as damaged: a write sets it aside and starts a new one.
/// A file that cannot be opened or read is left as it is, and what is written to it is kept until it can be.
class JsonSaveStore : public ISaveStore, public JsonFolder {
public:
    using JsonFolder::JsonFolder;

    void BeginRun() override { kept.emplace(*this, *this, folder, "saves"); }
    std::optional<QJsonValue> Read(const QString& file, const QString& key) override;
    void Write(const QString& file, const QList<Change>& changes) override { Kept().Write(file, changes); }
    bool IsUnread(const QString& file, const QString& key) const override;
    void Flush() override { Kept().Flush(); }

private:
    KeptChanges& Kept();

    std::optional<KeptChanges> kept;
};
