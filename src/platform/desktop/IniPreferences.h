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
    void SetInt(const QString& key, int value) override;
    void SetString(const QString& key, const QString& value) override;

private:
    void Store(const QString& key, const QVariant& value);

    QString path;
    QVariantMap values;
};
