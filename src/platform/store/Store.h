#pragma once

#include <chrono>
#include <memory>

#include "platform/store/Disk.h"
#include "platform/store/StoreFormat.h"
#include "platform/store/StoredFile.h"

namespace hm {

/// Named files of keyed values in one folder. Whatever fails and whenever the process dies, a file is either
/// wholly old or wholly new. Every failure is logged.
class Store {
public:
    /// Settings and economy: what outlives a new game.
    static constexpr std::string_view kDefaultFileName = "Settings.save";

    enum class Outcome {
        Read,
        Missing,
        Damaged,  ///< The file has been renamed aside, so it now counts as missing.
        Failed,   ///< Storage refused; the file is still there and may be sound.
    };

    struct Reading {
        Outcome outcome;
        KeyedValues values;
    };

    struct Replacement {
        std::string name;
        std::optional<KeyedValues> values;  ///< None deletes the file.
    };

    Store(Disk::Path folder, std::unique_ptr<Disk> disk, std::unique_ptr<StoreFormat> format);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    StoredFile& Defaults() { return File(kDefaultFileName); }
    StoredFile& File(std::string_view name);

    bool FileExists(std::string_view name);
    bool DeleteFile(std::string_view name);
    Reading Read(std::string_view name);
    /// Sets a file aside as damaged that was read whole but holds what no sound file can: Damaged, or Failed
    /// when it could not be moved.
    Outcome Refuse(std::string_view name, std::string_view problem);
    /// What `Read` would give, found without changing anything and without a log line: a pending replacement
    /// is looked through rather than finished, and a damaged file stays where it is.
    Reading Peek(std::string_view name);
    /// True exactly when the file now holds `values`.
    bool Write(std::string_view name, const KeyedValues& values);
    /// Replaces several files in one step: all of them, or on false none.
    bool Replace(std::span<const Replacement> replacements);
    /// Whether the folder takes a file; leaves nothing behind.
    bool TestWriting();
    /// Whether storage has failed since the last change that it took, so that what the game keeps may be
    /// lost.
    bool IsFailing() const { return failing; }

    /// Claims the folder for this process until the store goes. When another process holds it, the store
    /// stays out of the folder from then on: it reads nothing and changes nothing, and is failing.
    bool Claim();
    /// Whether another process held the folder when `Claim` was tried.
    bool IsLockedOut() const { return lockedOut; }
    /// How long `Hold` waits at most for other processes by default: a small share of a frame, so that one
    /// that stopped while it held the folder never holds this one up.
    static constexpr std::chrono::milliseconds kHoldPatience{4};
    /// For a change that other processes may make to the same folder at the same time: waits up to
    /// `patience` until they are done and keeps them out while the result lives. Null when they are not
    /// done by then (`WasBusy`) or storage refuses.
    std::unique_ptr<DiskLock> Hold(std::chrono::milliseconds patience = kHoldPatience);
    /// Whether the last `Hold` gave up because another process held the folder all along.
    bool WasBusy() const { return busy; }

    /// Moves a sound file aside under the next free name of `<name>.<label>`, `<name>.<label>2` and so on.
    bool KeepAside(std::string_view name, std::string_view label);
    /// The files that have been found damaged and set aside since the store opened, and that the player has
    /// not been told of. A file that is later replaced whole by `Replace` drops out.
    const std::vector<std::string>& KeptAside() const { return keptAside; }
    void Told(std::string_view name) { std::erase(keptAside, name); }

    /// The raw bytes of a file that holds `values`.
    Bytes Encode(const KeyedValues& values) const { return format->Encode(values); }
    /// The values in a file's raw bytes; none when the bytes are damaged.
    std::optional<KeyedValues> Decode(std::span<const std::uint8_t> bytes) const;
    /// An empty value unless the text is well-formed JSON.
    StoredValue ParseJson(std::string_view text) const { return format->ParseJson(text); }

    const Disk::Path& Folder() const { return folder; }

private:
    Disk::Path PathOf(std::string_view name, std::string_view suffix = "") const;
    /// A name beside `name` that no other write, of this process or another, uses.
    Disk::Path TemporaryOf(std::string_view name, std::string_view suffix);
    /// Sets aside what stands in the file's place when it is not a sound regular file. Gives what is there
    /// afterwards; `Other` when it could not be moved.
    Disk::Entry Clear(std::string_view name);
    /// Removes what writes that died half-way left behind. Only safe while no other process writes here.
    void RemoveLeftovers();
    std::error_code TakeLock(std::unique_ptr<DiskLock>& held);
    Reading ReadNow(std::string_view name);
    bool WriteNow(std::string_view name, const KeyedValues& values);
    bool ReplaceNow(std::span<const Replacement> replacements);
    bool Stage(const Disk::Path& file, const KeyedValues& values);
    bool SetAside(std::string_view name, std::string_view problem);
    bool MoveAside(std::string_view name, std::string_view label, std::string_view why);
    bool FinishReplacement();
    bool Note(bool succeeded) { return !(failing = !succeeded); }
    void SyncFolder();
    void Forget(std::string_view name);

    Disk::Path folder;
    std::unique_ptr<Disk> disk;
    std::unique_ptr<StoreFormat> format;
    std::map<std::string, StoredFile, std::less<>> files;
    bool replacementPending = true;  ///< A journal may be waiting, from this process or an earlier one.
    bool failing = false;
    bool lockedOut = false;
    bool busy = false;
    bool leftoversRemoved = false;
    std::unique_ptr<DiskLock> claim;
    std::vector<std::string> keptAside;
    std::string tag;  ///< Tells this process's temporary files from any other's.
    std::uint64_t writes = 0;
};

}  // namespace hm
