/*
 * Saves changes at once where it can, and otherwise keeps them in a journal per run until the file
 * can be read and written. Write records a change in `held`, Combine merges the outstanding
 * changes into the file's content, earlier runs' first, and Commit writes the result and then
 * tidies the journals. A change's id is its journal's name, '#' and a number. Files note the ids
 * they took from journals, so a stop between writing the file and tidying the journal does not
 * apply a change twice.
 */
#include "platform/desktop/KeptChanges.h"

#include <QUuid>

#include "engine/Log.h"
#include "platform/desktop/DamagedFiles.h"

namespace {

// These names are stored in journals. ReadJournal treats an unknown one as damage, so renaming one
// would lose the changes that older journals hold under it.
constexpr std::pair<Merge, const char*> MergeNames[]{
    {Merge::Replace, "Replace"}, {Merge::Add, "Add"},   {Merge::Larger, "Larger"},
    {Merge::Smaller, "Smaller"}, {Merge::Join, "Join"},
};

QString NameOf(Merge merge) {
    for (const auto& [value, name] : MergeNames) {
        if (value == merge) return name;
    }
    return {};
}

std::optional<Merge> MergeNamed(const QString& text) {
    for (const auto& [value, name] : MergeNames) {
        if (text == name) return value;
    }
    return std::nullopt;
}

/// Numbers come as numbers from the game and as texts from the preferences' file.
double Number(const QJsonValue& value) {
    return value.isString() ? value.toString().toDouble() : value.toDouble();
}

QJsonValue NumberValue(double number) {
    // 3.0 is saved as 3, and 2.5 stays as it is. The bound is just under 2^53, up to which a
    // double holds whole numbers exactly.
    if (number == std::floor(number) && std::abs(number) < 9e15) return static_cast<qint64>(number);
    return number;
}

QJsonValue IdentityOf(const QJsonValue& item, const QStringList& fields) {
    // Without fields an item is its own identity. With the field "id", {"id": 7, "n": 2} has the
    // identity [7], so a new "n" still replaces the old item.
    if (fields.isEmpty()) return item;
    QJsonArray identity;
    for (const QString& field : fields) identity.append(item.toObject().value(field));
    return identity;
}

QJsonArray Identities(const QJsonValue& list, const QStringList& fields) {
    QJsonArray identities;
    for (const QJsonValue item : list.toArray()) identities.append(IdentityOf(item, fields));
    return identities;
}

std::optional<double> AsNumber(const QJsonValue& value) {
    if (value.isDouble()) return value.toDouble();
    bool isNumber = false;
    const double number = value.toString().toDouble(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

/// Numbers by their value, also those that the preferences' file holds as texts; other texts as they sort,
/// which puts timestamps in the order of time.
bool IsLarger(const QJsonValue& first, const QJsonValue& second) {
    const std::optional<double> firstNumber = AsNumber(first);
    const std::optional<double> secondNumber = AsNumber(second);
    // "10" is larger than "9" here, though as texts they would sort the other way round.
    if (firstNumber && secondNumber) return *firstNumber > *secondNumber;
    return first.toString() > second.toString();
}

QJsonObject EntryObject(const QString& id, const QString& file, const Change& change,
                        const QJsonArray& removed) {
    // ReadJournal reads these same names back, so the two must change together. A removal is
    // written as null plus the "remove" flag, as JSON cannot hold an undefined value.
    return {{"id", id},
            {"file", file},
            {"key", change.key},
            {"remove", change.IsRemoval()},
            {"value", change.IsRemoval() ? QJsonValue() : change.value},
            {"merge", NameOf(change.merge)},
            {"identity", QJsonArray::fromStringList(change.identity)},
            {"datedBy", change.datedBy},
            {"since", change.since},
            {"removed", removed}};
}

/// Whether a change that counts from the default leaves what is saved as it is.
bool ChangesNothing(const Change& change, const QJsonArray& removed) {
    if (change.IsRemoval()) return false;
    switch (change.merge) {
        case Merge::Replace: return false;
        case Merge::Add:
        case Merge::Larger:
        case Merge::Smaller:
            // Zero or an empty text is the default that the run started from, so it says nothing
            // about the saved value and must not touch it.
            return change.value.isString() ? change.value.toString().isEmpty() : change.value.toDouble() == 0;
        case Merge::Join: return change.value.toArray().isEmpty() && removed.isEmpty();
    }
    return false;
}

QString NotKept(const SaveError& error, const SaveError& journalError) {
    return QString(error.what()) + ", and it could not be kept either: " + journalError.what();
}

/// What a kept change makes of the value saved under its key; `before` is the file before the changes of its
/// run.
QJsonValue Merged(const QJsonValue& saved, const Change& change, const QJsonArray& removed,
                  const QJsonObject& before) {
    // Undefined tells Combine to remove the key.
    if (change.IsRemoval()) return QJsonValue::Undefined;
    switch (change.merge) {
        case Merge::Replace: return change.value;
        case Merge::Add: {
            // A count that belongs to an older period starts again. With 5 saved and 2 to add
            // since "B", a saved date of "A" gives 2 and one of "B" gives 7.
            const bool isOfAnEarlierPeriod =
                !change.datedBy.isEmpty() && before.value(change.datedBy).toString() < change.since;
            return NumberValue((isOfAnEarlierPeriod ? 0 : Number(saved)) + Number(change.value));
        }
        case Merge::Larger:
            return saved.isUndefined() || IsLarger(change.value, saved) ? change.value : saved;
        case Merge::Smaller:
            // A saved 0 counts as not set yet: a change to 40 turns 0 into 40, but leaves 30
            // alone.
            return saved.isUndefined() || Number(saved) == 0 || IsLarger(saved, change.value) ? change.value
                                                                                              : saved;
        case Merge::Join: {
            // Saved items keep their order, without those replaced or removed, and the change's
            // items follow. Without identity fields, [1, 2, 3] joined with [3, 4] and 2 removed
            // gives [1, 3, 4].
            const QJsonArray replaced = Identities(change.value, change.identity);
            QJsonArray joined;
            for (const QJsonValue item : saved.toArray()) {
                const QJsonValue identity = IdentityOf(item, change.identity);
                if (!replaced.contains(identity) && !removed.contains(identity)) joined.append(item);
            }
            for (const QJsonValue item : change.value.toArray()) joined.append(item);
            return joined;
        }
    }
    return change.value;
}

/// Journals are numbered in the order of their runs.
int NumberOf(const QString& journal, const QString& kind) {
    // For the kind "saves", "saves-12-ab.json" gives 12.
    return journal.mid(kind.size() + 1).section('-', 0, 0).toInt();
}

} // namespace

KeptChanges::KeptChanges(Files& targets, Files& journals, const QDir& dataFolder, const QString& kind)
    : targets(targets), journals(journals), folder(dataFolder.filePath("kept")), kind(kind) {
    unreadJournals = folder.entryList({kind + "-*.json"}, QDir::Files);
    // Sorted by number, since by name run 10 would come before run 9. The order decides the
    // result: among replacements of one key the last wins.
    std::ranges::sort(unreadJournals, {}, [&](const QString& name) { return NumberOf(name, kind); });
    const int last = unreadJournals.isEmpty() ? 0 : NumberOf(unreadJournals.last(), kind);
    // Unique for good, or a file that noted the changes of an earlier journal of that name would pass over
    // this one's.
    journal = QString("%1-%2-%3.json")
                  .arg(kind)
                  .arg(last + 1)
                  .arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
    ReadJournals();
}

// One that cannot be read waits for a later try, and the others do not wait for it.
void KeptChanges::ReadJournals() {
    // True drops the name from the list, for a journal that was read or found damaged. False keeps
    // it for the next call.
    unreadJournals.removeIf([this](const QString& name) {
        try {
            ReadJournal(name);
        } catch (const SaveFormatError& error) {
            Log::Warning(QString("A journal of changes to be saved is damaged: ") + error.what());
            KeepDamagedFileAside(folder.filePath(name));
        } catch (const SaveError&) {
            return false;
        }
        return true;
    });
}

void KeptChanges::ReadJournal(const QString& name) {
    const QJsonObject content = journals.ReadWhole(JournalPath(name));
    QList<Entry> entries;
    for (const QJsonValue item : content.value("changes").toArray()) {
        const QJsonObject object = item.toObject();
        const std::optional<Merge> merge = MergeNamed(object.value("merge").toString());
        if (!merge || !object.value("id").isString() || !object.value("file").isString())
            throw SaveFormatError(name + ": not a list of changes");
        // The flag brings back the undefined value that marks a removal.
        Change change{
            object.value("key").toString(),
            object.value("remove").toBool() ? QJsonValue(QJsonValue::Undefined) : object.value("value"),
            *merge};
        for (const QJsonValue field : object.value("identity").toArray())
            change.identity.append(field.toString());
        change.datedBy = object.value("datedBy").toString();
        change.since = object.value("since").toString();
        entries.append({object.value("id").toString(), object.value("file").toString(), change,
                        object.value("removed").toArray()});
    }
    // Entries are handed over only once the whole journal has been understood, so one that proves
    // damaged half way adds nothing.
    for (Entry& entry : entries) earlier[entry.file].append(std::move(entry));
}

QJsonObject KeptChanges::Read(const QString& file, const QString& key) {
    Merging merging;
    try {
        // A damaged file is reported to the caller here, not replaced; only a write starts a new
        // one.
        merging = Combine(file, false);
    } catch (const SaveFormatError&) {
        // What a damaged file held is lost anyway: the run starts the key again.
        if (!key.isEmpty()) unreadKeys.remove({file, key});
        throw;
    } catch (const SaveError&) {
        // The game now goes on from its default for this key, so until a read succeeds its writes
        // are merged with what the file holds.
        if (!key.isEmpty()) unreadKeys.insert({file, key});
        throw;
    }
    try {
        // Reading is also a chance to save what is outstanding. If that fails the result is still
        // complete, as the merge was done in memory.
        Commit(file, merging);
    } catch (const SaveError& error) {
        Log::Info(QString("Kept to be saved once the file can be written: ") + error.what());
    }
    if (!key.isEmpty() && unreadKeys.remove({file, key}) && held.contains(file)) {
        // From now on the game holds the whole value, with the run's part in it.
        std::map<QString, Held>& keys = held[file];
        // An empty id means that the file has the change already and the entry served only as a
        // baseline for later differences. One with an id is still to be saved and stays.
        if (keys.contains(key) && keys[key].id.isEmpty()) keys.erase(key);
    }
    // The list of ids is bookkeeping of this class and not part of the save.
    merging.content.remove(TakenKey);
    return merging.content;
}

void KeptChanges::Write(const QString& file, const QList<Change>& changes) {
    for (const Change& change : changes) {
        Held& kept = held[file][change.key];
        kept.change = change;
        // After a proper read the game's value is the whole value and replaces the saved one.
        // Unread, it counts from the default: with 10 in the file and 3 counted in this run, the
        // change must add 3 and not overwrite 10 with 3.
        if (!IsUnread(file, change.key)) kept.change.merge = Merge::Replace;
        // Repeated writes of a key share one id until they are saved. The next write then needs a
        // new id, as a file that noted the old one would skip it.
        if (kept.id.isEmpty()) kept.id = journal + '#' + QString::number(++lastId);
    }
    try {
        Merging merging = Combine(file, true);
        Commit(file, merging);
    } catch (const SaveError& error) {
        Log::Info(QString("Kept to be saved once the file can be read and written: ") + error.what());
        try {
            // A change that reaches the journal counts as stored, so the caller sees an exception
            // only when both the file and the journal fail. Even then the change stays in `held`
            // for a later try.
            SaveJournal();
        } catch (const SavePermissionError& journalError) {
            throw SavePermissionError(NotKept(error, journalError));
        } catch (const SaveError& journalError) {
            throw SaveIoError(NotKept(error, journalError));
        }
    }
}

bool KeptChanges::IsUnread(const QString& file, const QString& key) const {
    return unreadFiles.contains(file) || unreadKeys.contains({file, key});
}

// Unlike an unread key, this note is not lifted by a later successful Read, so the run's changes
// to the file go on being merged.
void KeptChanges::NoteUnread(const QString& file) { unreadFiles.insert(file); }

void KeptChanges::Flush() {
    ReadJournals();
    // The names are collected first because Commit erases from both maps, which would upset a loop
    // over them.
    QSet<QString> files;
    for (const auto& [file, entries] : earlier) files.insert(file);
    for (const auto& [file, keys] : held) {
        for (const auto& [key, kept] : keys) {
            if (!kept.id.isEmpty()) files.insert(file);
        }
    }
    bool isAllInJournal = true;
    for (const QString& file : files) {
        try {
            Merging merging = Combine(file, true);
            Commit(file, merging);
        } catch (const SaveError&) {
            for (const Entry& entry : EntriesFor(file)) isAllInJournal &= entry.isInJournal;
        }
    }
    try {
        // What could not even be kept on disk then may be now.
        if (!isAllInJournal) SaveJournal();
    } catch (const SaveError& error) {
        Log::Info(QString("Changes to be saved could not be kept on disk: ") + error.what());
    }
}

QList<KeptChanges::Entry> KeptChanges::EntriesFor(const QString& file) const {
    QList<Entry> entries;
    // Earlier runs come first, so that this run's changes are applied on top of theirs.
    if (earlier.contains(file)) entries = earlier.at(file);
    if (!held.contains(file)) return entries;
    for (const auto& [key, kept] : held.at(file)) {
        // Already saved; it stays only to tell what the file has taken.
        if (kept.id.isEmpty()) continue;
        Entry entry{kept.id, file, kept.change, {}, kept.isInJournal};
        if (kept.change.merge == Merge::Add) {
            // The change holds the run's total, so what the file took is subtracted: 5 counted
            // with 3 taken leaves 2 to add. A total of a new period started from zero, and nothing
            // is subtracted from it.
            const bool isSamePeriod = kept.takenSince == kept.change.since;
            entry.change.value =
                NumberValue(Number(kept.change.value) - (isSamePeriod ? Number(kept.taken) : 0));
        } else if (kept.change.merge == Merge::Join) {
            const QJsonArray now = Identities(kept.change.value, kept.change.identity);
            // An item that the file took from this run but the run no longer lists has been
            // removed since. With [a, b] taken and [b, c] now, a is to be removed.
            for (const QJsonValue identity : Identities(kept.taken, kept.change.identity)) {
                if (!now.contains(identity)) entry.removed.append(identity);
            }
        }
        if (!ChangesNothing(entry.change, entry.removed)) entries.append(entry);
    }
    return entries;
}

KeptChanges::Merging KeptChanges::Combine(const QString& file, bool isForWriting) {
    // A journal that could not be read before may be readable now, and its changes have to go in
    // before this run's.
    ReadJournals();
    Merging merging;
    try {
        merging.content = targets.ReadWhole(file);
    } catch (const SaveFormatError&) {
        if (!isForWriting) throw;
        // For a write, merging starts from an empty object, and Commit sets the damaged file aside
        // before it writes.
        merging.isDamaged = true;
    }

    const QJsonArray taken = merging.content.value(TakenKey).toArray();
    for (const QJsonValue id : taken) {
        // Once its journal is gone, nothing can offer the change again.
        if (folder.exists(id.toString().section('#', 0, 0))) merging.taken.append(id);
    }
    QJsonObject before = merging.content;
    QString batch;
    for (const Entry& entry : EntriesFor(file)) {
        const QString name = entry.id.section('#', 0, 0);
        // `before` stays fixed through one run's changes. Otherwise a run's new date, if merged
        // ahead of its count, would make the old count look current, and the two would be added
        // up.
        if (name != batch) {
            // A count of a period looks at what was saved before the changes of that run.
            before = merging.content;
            batch = name;
        }
        // Noted even for a change that is skipped below, so that its journal still gets rid of it.
        if (entry.isInJournal && !merging.journalsTouched.contains(name))
            merging.journalsTouched.append(name);
        // This checks the full list from the file, not the shortened one that will be written
        // back.
        if (taken.contains(entry.id)) continue;
        const QJsonValue merged =
            Merged(merging.content.value(entry.change.key), entry.change, entry.removed, before);
        if (merged.isUndefined()) {
            merging.content.remove(entry.change.key);
        } else {
            merging.content.insert(entry.change.key, merged);
        }
        // A change that is only in memory cannot turn up again after a restart, so its id need not
        // be noted.
        if (entry.isInJournal) merging.taken.append(entry.id);
        merging.hasNews = true;
    }
    return merging;
}

void KeptChanges::Commit(const QString& file, Merging& merging) {
    // If anything here throws, the lines below do not run, and the changes stay outstanding for
    // the next try. Without news the file is left untouched, even a damaged one.
    if (merging.hasNews) {
        QJsonObject content = merging.content;
        if (!merging.taken.isEmpty()) content.insert(TakenKey, merging.taken);
        if (merging.isDamaged) targets.KeepAside(file);
        targets.WriteWhole(file, content);
    }
    earlier.erase(file);
    if (held.contains(file)) {
        std::map<QString, Held>& keys = held[file];
        for (auto kept = keys.begin(); kept != keys.end();) {
            kept->second.id.clear();
            kept->second.isInJournal = false;
            // What the file has now taken becomes the baseline that EntriesFor subtracts from the
            // next total.
            kept->second.taken = kept->second.change.value;
            kept->second.takenSince = kept->second.change.since;
            const Merge merge = kept->second.change.merge;
            const bool counts = merge == Merge::Add || merge == Merge::Join;
            // Only counts and lists that are still unread need that baseline. The rest is
            // forgotten, since a later write brings its whole value.
            kept = counts && IsUnread(file, kept->first) ? std::next(kept) : keys.erase(kept);
        }
    }
    // This has to come last: a journal may lose a change only after the file holds it.
    for (const QString& name : merging.journalsTouched) TidyJournal(name);
}

void KeptChanges::TidyJournal(const QString& name) {
    try {
        if (name == journal) return SaveJournal();
        QJsonArray entries;
        // Commit has already erased the saved file's entries, so what is left under this journal's
        // name belongs to other files.
        for (const auto& [file, list] : earlier) {
            for (const Entry& entry : list) {
                if (entry.id.section('#', 0, 0) == name)
                    entries.append(EntryObject(entry.id, entry.file, entry.change, entry.removed));
            }
        }
        if (entries.isEmpty()) {
            // Once the journal is gone, Combine also drops its ids from the files that noted them.
            folder.remove(name);
        } else {
            journals.WriteWhole(JournalPath(name), {{"changes", entries}});
        }
    } catch (const SaveError& error) {
        // The files note what they took, so the journal's changes are not applied again.
        Log::Info(QString("A journal of changes to be saved could not be tidied up: ") + error.what());
    }
}

void KeptChanges::SaveJournal() {
    QJsonArray entries;
    for (const auto& [file, keys] : held) {
        for (const Entry& entry : EntriesFor(file)) {
            // EntriesFor also returns changes of earlier runs, which stay in journals of their
            // own. The '#' makes the whole journal name match.
            if (entry.id.startsWith(journal + '#'))
                entries.append(EntryObject(entry.id, file, entry.change, entry.removed));
        }
    }
    if (entries.isEmpty()) {
        folder.remove(journal);
        return;
    }
    journals.WriteWhole(JournalPath(journal), {{"changes", entries}});
    // Reached only if the write did not throw. The flag makes Combine note the change's id in the
    // file and tidy this journal afterwards.
    for (auto& [file, keys] : held) {
        for (auto& [key, kept] : keys) {
            if (!kept.id.isEmpty()) kept.isInJournal = true;
        }
    }
}
