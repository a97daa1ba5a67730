#pragma once

#include <QDir>
#include <QVariantMap>

#include "platform/Preferences.h"

/// Keeps the preferences in one INI file in the data folder.
class IniPreferences : public IPreferences {
public:
    explicit IniPreferences(const QDir& folder);

    bool HasKey(const QString& key) const override;
    int GetInt(const QString& key, int defaultValue) const override;
    QString GetString(const QString& key, const QString& defaultValue) const override;
    void SetValues(const QVariantMap& newValues) override;
    void DeleteKey(const QString& key) override;

private:
    void Write(const QString& removedKey = {}) const;

    QString path;
    QVariantMap values;
};
