#pragma once

#include <QDir>
#include <QSettings>
#include <QVariantMap>

#include "platform/Preferences.h"
#include "platform/desktop/JsonSaveStore.h"

/// Keeps the preferences in one INI file in the data folder.
///
/// Only a file whose content cannot be parsed counts as damaged: what could be read of it goes into a new
/// one, and the old one is set aside. One that cannot be opened or read is left as it is; the run then plays
/// on its own values, and what it stores is kept until the file can be read. `files` reads the file for it,
/// and keeps the journal of what is kept.
class IniPreferences : public IPreferences, public KeptChanges::Files {
public:
    IniPreferences(const QDir& folder, JsonFolder& files);

    bool HasKey(const QString& key) const override;
    int GetInt(const QString& key, int defaultValue) const override;
    QString GetString(const QString& key, const QString& defaultValue) const override;
    void Store(const QList<Change>& changes) override;
    bool IsUnread() const override { return kept.IsUnread(FileName, {}); }
    void Flush() override { kept.Flush(); }

    QJsonObject ReadWhole(const QString& file) override;
    void WriteWhole(const QString& file, const QJsonObject& content) override;
    void KeepAside(const QString& file) override;

    static constexpr char FileName[] = "preferences.ini";

private:
    /// What the file holds, as far as it can be read, and whether all of it could be.
    std::pair<QVariantMap, QSettings::Status> Parse() const;

    QString path;
    /// What the game reads.
    QVariantMap values;
    JsonFolder& files;
    KeptChanges kept;
};
