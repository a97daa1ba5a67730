#pragma once

#include <QVariantMap>

#include "platform/SaveStore.h"

/// The player's small settings: integers and texts by key, stored at once. Nothing here fails: what cannot be
/// stored yet is kept, and stored once it can be.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual bool HasKey(const QString& key) const = 0;
    virtual int GetInt(const QString& key, int defaultValue) const = 0;
    virtual QString GetString(const QString& key, const QString& defaultValue) const = 0;

    /// Stores several integers or texts together. What the run could not read, it counted from the default,
    /// and such a change meets what is stored by its `Merge`.
    virtual void Store(const QList<Change>& changes) = 0;
    /// Whether what was stored could not be read, so that the run counts every value from its default.
    virtual bool IsUnread() const = 0;
    /// Tries again to store what is kept.
    virtual void Flush() = 0;

    void SetValues(const QVariantMap& newValues) {
        QList<Change> changes;
        for (const auto& [key, value] : newValues.asKeyValueRange())
            changes.append({key, QJsonValue::fromVariant(value)});
        Store(changes);
    }
    void DeleteKey(const QString& key) { Store({{key, QJsonValue::Undefined}}); }
    void SetInt(const QString& key, int value) { SetValues({{key, value}}); }
    void SetString(const QString& key, const QString& value) { SetValues({{key, value}}); }
};
