#pragma once

#include <QString>

/// The player's small settings: integers and texts by key, stored at once. Nothing here fails.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual bool HasKey(const QString& key) const = 0;
    virtual int GetInt(const QString& key, int defaultValue) const = 0;
    virtual QString GetString(const QString& key, const QString& defaultValue) const = 0;
    virtual void SetInt(const QString& key, int value) = 0;
    virtual void SetString(const QString& key, const QString& value) = 0;
};
