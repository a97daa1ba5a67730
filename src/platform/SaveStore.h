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

/// How a change meets what is saved, when the run that made it could not read the value it changes and so
/// counted from the default: nothing, zero or an empty list. A run that read the value replaces it.
enum class Merge {
    /// A value that the player sets outright: the run's value.
    Replace,
    /// A count: what is saved, plus what the run counted.
    Add,
    /// The larger of the two, as for a record. Texts compare as they sort, as timestamps do.
    Larger,
    /// The smaller of the two, where a saved 0 means that there is none yet, as for a best time.
    Smaller,
    /// A list: what is saved, with the run's items in place of those that they stand for, and without those
    /// that the run took out.
    Join,
};

/// A new value for a key, or its removal.
struct Change {
    QString key;
    /// Undefined to remove the key.
    QJsonValue value;
    Merge merge = Merge::Replace;
    /// For `Join`: the fields of a record that tell one item from another. Plain values stand for themselves.
    QStringList identity;
    /// For `Add`: a count that starts again every day or week adds to what is saved only if that was counted
    /// in the same period, which it is when the timestamp saved under `datedBy` is at or after `since`.
    QString datedBy;
    QString since;

    bool IsRemoval() const { return value.isUndefined(); }
};

/// Values by key, in files named by relative paths.
///
/// A change whose file cannot be read or written just now is kept, in memory and on disk, and saved at the
/// next read or write of that file that succeeds, in this run or a later one. A key whose read failed
/// counts from the default until it is read again, and its changes meet what is saved by their `Merge`.
class ISaveStore {
public:
    virtual ~ISaveStore() = default;

    /// Forgets what the run before noted of its reads; the changes that it kept stay kept.
    virtual void BeginRun() = 0;

    /// The value, with every change kept for it. Throws a `SaveError` when the file cannot be read or is
    /// damaged.
    virtual std::optional<QJsonValue> Read(const QString& file, const QString& key) = 0;

    /// Makes the changes and keeps the other keys. The file ends up wholly changed or wholly as it was.
    /// Throws a `SaveError` only when the changes could neither be saved nor kept on disk; they are still
    /// kept in memory then.
    virtual void Write(const QString& file, const QList<Change>& changes) = 0;

    /// Whether the last read of the key in this run failed, so that the game counts it from the default.
    virtual bool IsUnread(const QString& file, const QString& key) const = 0;

    /// Tries again to save what is kept.
    virtual void Flush() = 0;
};
