#pragma once

#include <QDir>
#include <QJsonArray>
#include <QSet>
#include <map>

#include "platform/SaveStore.h"

/// The changes that could not be saved yet, because their file could not be read or written just then.
///
/// Each is kept in memory and in a journal of this run's own, and applied at the next read or write of its
/// file that succeeds, in this run or a later one, after those of earlier runs. In the same write the file
/// notes which kept changes it took, so that a game killed before the journals are tidied up does not apply
/// them twice.
class KeptChanges {
public:
    /// Reaches files by their path in the data folder.
    class Files {
    public:
        virtual ~Files() = default;
        /// Empty when the file does not exist. Throws a `SaveError`: a `SaveFormatError` when it is damaged.
        virtual QJsonObject ReadWhole(const QString& file) = 0;
        virtual void WriteWhole(const QString& file, const QJsonObject& content) = 0;
        /// Renames a damaged file, so that writing a new one does not destroy it. Throws when it cannot.
        virtual void KeepAside(const QString& file) = 0;
    };

    /// Keeps the journals in the folder "kept" of `dataFolder`, named after `kind`, reached through
    /// `journals`, and takes up those of earlier runs.
    KeptChanges(Files& targets, Files& journals, const QDir& dataFolder, const QString& kind);

    /// The file with every change kept for it, which it saves if it can. Throws as `Files::ReadWhole`. The
    /// key read no longer counts from the default, unless the read failed.
    QJsonObject Read(const QString& file, const QString& key = {});

    /// Throws a `SaveError` only when the changes could neither be saved nor kept on disk.
    void Write(const QString& file, const QList<Change>& changes);

    /// Whether the changes of the key meet what is saved by their merge, as it counts from the default.
    bool IsUnread(const QString& file, const QString& key) const;
    /// Every key of the file counts from the default for the rest of the run.
    void NoteUnread(const QString& file);

    /// Tries again to save what is kept, and to read the journals that could not be read.
    void Flush();

    /// The key under which a file notes the kept changes that it took.
    static constexpr char TakenKey[] = "kept-changes-taken";

private:
    /// A change as a journal holds it: what it does to what is saved, whatever that is.
    struct Entry {
        QString id;
        QString file;
        Change change;
        /// For a `Join`: the items that the run took out, by identity.
        QJsonArray removed;
        /// Whether a journal on disk holds it, so that the file must note that it took it.
        bool isInJournal = true;
    };

    /// This run's last change of a key.
    struct Held {
        Change change;
        /// How much of the run's value the file holds already, for a key that counts from the default, and
        /// from which period, for a count that starts again every period.
        QJsonValue taken;
        QString takenSince;
        /// Set while the file has not taken the change. It stays the same as the change is changed again, so
        /// that a file that took it is not offered its older form from a journal that could not be updated.
        QString id;
        bool isInJournal = false;
    };

    void ReadJournals();
    void ReadJournal(const QString& name);
    /// A file with the changes kept for it applied.
    struct Merging {
        QJsonObject content;
        /// The ids of the kept changes that the file holds.
        QJsonArray taken;
        QStringList journalsTouched;
        bool hasNews = false;
        bool isDamaged = false;
    };

    /// Reads the file and applies what is kept for it. Throws when it cannot be read, or when it is damaged
    /// and not about to be written.
    Merging Combine(const QString& file, bool isForWriting);
    /// Writes the file if it took changes, and forgets what it took. Throws when it cannot.
    void Commit(const QString& file, Merging& merging);
    QList<Entry> EntriesFor(const QString& file) const;
    void SaveJournal();
    void TidyJournal(const QString& name);
    QString JournalPath(const QString& name) const { return "kept/" + name; }

    Files& targets;
    Files& journals;
    QDir folder;
    QString kind;
    QString journal;
    int lastId = 0;
    /// By file, in the order of their runs.
    std::map<QString, QList<Entry>> earlier;
    QStringList unreadJournals;
    std::map<QString, std::map<QString, Held>> held;
    QSet<std::pair<QString, QString>> unreadKeys;
    QSet<QString> unreadFiles;
};
