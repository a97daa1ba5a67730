#pragma once

#include <QVariantMap>

/// The player's small settings: integers and texts by key, stored at once. Nothing here fails.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual bool HasKey(const QString& key) const = 0;
    virtual int GetInt(const QString& key, int defaultValue) const = 0;
    virtual QString GetString(const QString& key, const QString& defaultValue) const = 0;

    /// Stores several integers or texts together.
    virtual void SetValues(const QVariantMap& newValues) = 0;
    virtual void DeleteKey(const QString& key) = 0;
    void SetInt(const QString& key, int value) { SetValues({{key, value}}); }
    void SetString(const QString& key, const QString& value) { SetValues({{key, value}}); }
};
