#include "platform/store/Store.h"

#include <random>
#include <thread>

#include "platform/core/Log.h"

namespace hm {
namespace {

constexpr std::string_view kNewSuffix = ".new";
constexpr std::string_view kStagedSuffix = ".staged";
constexpr std::string_view kProbeSuffix = ".probe";
/// Commits a replacement of several files. Under each file's name: the name of its staged content, which is
/// to be moved in, or false when it is to be deleted. True stands for `<name>.staged`.
constexpr std::string_view kJournalName = "Replacement.journal";
constexpr std::string_view kProbeName = "Writable";
/// Held for the life of the process that claims the folder, and for a moment by each `Hold`.
constexpr std::string_view kLockName = "Folder.lock";

bool Succeeded(std::error_code error, std::string_view action, const Disk::Path& path) {
    if (error) log::Error("Cannot {} {}: {}", action, path.string(), error.message());
    return !error;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::string NewTag() {
    std::random_device source;
    return fmt::format("{:08x}{:08x}", source(), source());
}

}  // namespace

Store::Store(Disk::Path folder, std::unique_ptr<Disk> disk, std::unique_ptr<StoreFormat> format)
    : folder(std::move(folder)), disk(std::move(disk)), format(std::move(format)), tag(NewTag()) {}

StoredFile& Store::File(std::string_view name) {
    if (const auto file = files.find(name); file != files.end()) return file->second;
    return files.try_emplace(std::string(name), *this, std::string(name)).first->second;
}

bool Store::Claim() {
    if (lockedOut) return false;
    if (claim) return true;
    const Disk::Path lock = PathOf(kLockName);
    std::error_code error = disk->MakeFolder(folder);
    if (!error) error = TakeLock(claim);
    if (error == std::errc::resource_unavailable_try_again) {
        log::Error("{} is in use by another game; nothing is read from it or kept in it", folder.string());
        lockedOut = failing = true;
        return false;
    }
    // A folder that cannot be locked at all still serves this process, as it did before locks.
    if (!Succeeded(error, "lock", lock)) return false;
    if (FinishReplacement()) RemoveLeftovers();
    return true;
}

std::unique_ptr<DiskLock> Store::Hold(std::chrono::milliseconds patience) {
    std::unique_ptr<DiskLock> held;
    busy = false;
    if (lockedOut) return held;
    if (!Succeeded(disk->MakeFolder(folder), "create", folder)) return nullptr;
    // The lock is asked for without waiting and asked again a moment later: a blocking wait would last as
    // long as another process holds the folder, which is for ever when that process has been stopped.
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    std::error_code error;
    while ((error = TakeLock(held)) == std::errc::resource_unavailable_try_again &&
           std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    busy = error == std::errc::resource_unavailable_try_again;
    if (busy || !Succeeded(error, "lock", PathOf(kLockName))) return nullptr;
    if (!leftoversRemoved) RemoveLeftovers();
    return held;
}

std::error_code Store::TakeLock(std::unique_ptr<DiskLock>& held) {
    const std::error_code error = disk->Lock(PathOf(kLockName), held);
    if (!error || error == std::errc::resource_unavailable_try_again || !disk->Exists(PathOf(kLockName)))
        return error;
    // Something in the lock file's place, a folder or a link, is no lock: it goes aside, and a lock is made.
    return MoveAside(kLockName, "damaged", fmt::format("no lock ({})", error.message()))
               ? disk->Lock(PathOf(kLockName), held)
               : error;
}

bool Store::FileExists(std::string_view name) {
    if (lockedOut) return false;
    FinishReplacement();
    return Clear(name) == Disk::Entry::File;
}

bool Store::DeleteFile(std::string_view name) {
    if (!Note(FinishReplacement())) return false;
    // Something other than a file in its place is set aside, which leaves the name as free as a deletion.
    const Disk::Entry entry = Clear(name);
    if (entry == Disk::Entry::None) return true;
    if (entry == Disk::Entry::Other) return Note(false);
    if (!Note(Succeeded(disk->Remove(PathOf(name)), "delete", PathOf(name)))) return false;
    Forget(name);
    SyncFolder();
    return true;
}

Store::Reading Store::Read(std::string_view name) {
    Reading reading = FinishReplacement() ? ReadNow(name) : Reading{Outcome::Failed};
    // Only a change that succeeds shows that storage works again.
    if (reading.outcome == Outcome::Failed) failing = true;
    return reading;
}

Store::Outcome Store::Refuse(std::string_view name, std::string_view problem) {
    if (SetAside(name, problem)) return Outcome::Damaged;
    failing = true;
    return Outcome::Failed;
}

Store::Reading Store::Peek(std::string_view name) {
    Disk::Path path = PathOf(name);
    Bytes bytes;
    std::string problem;
    if (replacementPending && !disk->Read(PathOf(kJournalName), bytes)) {
        const std::optional<KeyedValues> journal = format->Decode(bytes, problem);
        const StoredValue* entry = journal ? journal->Find(name) : nullptr;
        if (entry && *entry == ToStored(false)) return {Outcome::Missing};
        if (entry) {
            const std::string* stagedName = entry->As<std::string>();
            const Disk::Path staged =
                stagedName ? folder / Disk::Path(*stagedName).filename() : Disk::Path(path) += kStagedSuffix;
            if (disk->Exists(staged)) path = staged;
        }
    }
    const std::error_code error = disk->Read(path, bytes);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        return {Outcome::Missing};
    }
    if (error == NotAFile() || error == std::errc::file_too_large || error == std::errc::is_a_directory) {
        return {Outcome::Damaged};
    }
    if (error) return {Outcome::Failed};
    if (auto values = format->Decode(bytes, problem)) return {Outcome::Read, std::move(*values)};
    return {Outcome::Damaged};
}

bool Store::Write(std::string_view name, const KeyedValues& values) {
    return Note(FinishReplacement() && WriteNow(name, values));
}

bool Store::TestWriting() {
    if (lockedOut) return false;
    // Unflushed: it only asks whether the folder takes a file at all.
    const Disk::Path probe = TemporaryOf(kProbeName, kProbeSuffix);
    const bool written = Succeeded(disk->MakeFolder(folder), "create", folder) &&
                         Succeeded(disk->Write(probe, format->Encode(KeyedValues())), "write", probe);
    return Note(written && Succeeded(disk->Remove(probe), "delete", probe));
}

bool Store::Replace(std::span<const Replacement> replacements) {
    return Note(ReplaceNow(replacements));
}

bool Store::KeepAside(std::string_view name, std::string_view label) {
    if (!Note(FinishReplacement())) return false;
    return Note(MoveAside(name, label, "replaced"));
}

bool Store::ReplaceNow(std::span<const Replacement> replacements) {
    if (!FinishReplacement()) return false;
    KeyedValues journal;
    std::vector<Disk::Path> staged;
    const auto undo = [&] {
        for (const Disk::Path& each : staged) disk->Remove(each);
        return false;
    };
    for (const auto& [name, values] : replacements) {
        // A folder in a file's place would stop the journal from ever finishing.
        if (Clear(name) == Disk::Entry::Other) return undo();
        if (!values) {
            journal.Save(name, false);
            continue;
        }
        staged.push_back(TemporaryOf(name, kStagedSuffix));
        if (!Stage(staged.back(), *values)) return undo();
        journal.Save(name, staged.back().filename().string());
    }
    SyncFolder();
    if (!WriteNow(kJournalName, journal)) return undo();

    // From here on the replacement holds: should it stop half-way, the next use of the store completes it.
    for (const Replacement& replacement : replacements) {
        Forget(replacement.name);
        if (replacement.values) Told(replacement.name);
    }
    replacementPending = true;
    FinishReplacement();
    return true;
}

std::optional<KeyedValues> Store::Decode(std::span<const std::uint8_t> bytes) const {
    std::string problem;
    std::optional<KeyedValues> values = format->Decode(bytes, problem);
    if (!values) log::Error("Stored data is damaged: {}", problem);
    return values;
}

Disk::Path Store::PathOf(std::string_view name, std::string_view suffix) const {
    return folder / fmt::format("{}{}", name, suffix);
}

Disk::Path Store::TemporaryOf(std::string_view name, std::string_view suffix) {
    return PathOf(name, fmt::format(".{}-{}{}", tag, ++writes, suffix));
}

Disk::Entry Store::Clear(std::string_view name) {
    const Disk::Entry entry = disk->Look(PathOf(name));
    if (entry != Disk::Entry::Other) return entry;
    if (SetAside(name, "not a regular file of a sane size")) return Disk::Entry::None;
    log::Error("{} is ignored: it is not a regular file of a sane size, and it cannot be moved",
               PathOf(name).string());
    return Disk::Entry::Other;
}

void Store::RemoveLeftovers() {
    leftoversRemoved = true;
    std::vector<std::string> names;
    if (!Succeeded(disk->List(folder, names), "list", folder)) return;
    for (const std::string& name : names) {
        if (EndsWith(name, kNewSuffix) || EndsWith(name, kStagedSuffix) || EndsWith(name, kProbeSuffix))
            Succeeded(disk->Remove(folder / name), "delete", folder / name);
    }
}

Store::Reading Store::ReadNow(std::string_view name) {
    const Disk::Path path = PathOf(name);
    Bytes bytes;
    const std::error_code error = disk->Read(path, bytes);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        return {Outcome::Missing};
    }
    if (error == NotAFile() || error == std::errc::file_too_large || error == std::errc::is_a_directory) {
        return {SetAside(name, error.message()) ? Outcome::Damaged : Outcome::Failed};
    }
    if (!Succeeded(error, "read", path)) return {Outcome::Failed};

    std::string problem;
    if (auto values = format->Decode(bytes, problem)) return {Outcome::Read, std::move(*values)};
    return {SetAside(name, problem) ? Outcome::Damaged : Outcome::Failed};
}

bool Store::WriteNow(std::string_view name, const KeyedValues& values) {
    const Disk::Path path = PathOf(name);
    const Disk::Path fresh = TemporaryOf(name, kNewSuffix);
    if (!Stage(fresh, values)) return false;
    if (Clear(name) == Disk::Entry::Other || !Succeeded(disk->Rename(fresh, path), "replace", path)) {
        disk->Remove(fresh);
        return false;
    }
    Forget(name);
    SyncFolder();
    return true;
}

bool Store::Stage(const Disk::Path& file, const KeyedValues& values) {
    if (Succeeded(disk->MakeFolder(folder), "create", folder) &&
        Succeeded(disk->Write(file, format->Encode(values)), "write", file) &&
        Succeeded(disk->Sync(file), "flush", file)) {
        return true;
    }
    disk->Remove(file);
    return false;
}

bool Store::SetAside(std::string_view name, std::string_view problem) {
    if (!MoveAside(name, "damaged", fmt::format("damaged ({})", problem))) return false;
    if (std::ranges::find(keptAside, name) == keptAside.end()) keptAside.emplace_back(name);
    return true;
}

bool Store::MoveAside(std::string_view name, std::string_view label, std::string_view why) {
    Disk::Path aside = PathOf(name, fmt::format(".{}", label));
    for (int number = 2; disk->Exists(aside); ++number)
        aside = PathOf(name, fmt::format(".{}{}", label, number));
    const std::string said =
        fmt::format("{} is {}; keeping it as {}", PathOf(name).string(), why, aside.filename().string());
    // A file that is replaced whole is no fault of storage.
    label == "damaged" ? log::Error("{}", said) : log::Info("{}", said);
    if (!Succeeded(disk->Rename(PathOf(name), aside), "set aside", PathOf(name))) return false;
    Forget(name);
    SyncFolder();
    return true;
}

bool Store::FinishReplacement() {
    if (lockedOut) return false;
    if (!replacementPending) return true;
    const Reading journal = ReadNow(kJournalName);
    if (journal.outcome == Outcome::Failed) return false;
    for (const auto& [name, entry] : journal.values.All()) {
        const std::string file = Disk::Path(name).filename().string();
        const Disk::Path path = PathOf(file);
        if (entry == ToStored(false)) {
            if (Clear(file) == Disk::Entry::File && !Succeeded(disk->Remove(path), "delete", path))
                return false;
            continue;
        }
        const std::string* stagedName = entry.As<std::string>();
        const Disk::Path staged =
            stagedName ? folder / Disk::Path(*stagedName).filename() : Disk::Path(path) += kStagedSuffix;
        if (!disk->Exists(staged)) continue;
        // What can neither be moved aside nor replaced keeps its place, and the other files go on.
        if (Clear(file) == Disk::Entry::Other) {
            disk->Remove(staged);
            continue;
        }
        if (!Succeeded(disk->Rename(staged, path), "replace", path)) return false;
    }
    if (journal.outcome == Outcome::Read) {
        SyncFolder();
        if (!Succeeded(disk->Remove(PathOf(kJournalName)), "delete", PathOf(kJournalName))) return false;
        SyncFolder();
    }
    replacementPending = false;
    return true;
}

void Store::SyncFolder() {
    // The names have already changed for every reader, so a failure here cannot be reported as "nothing
    // happened"; it only weakens the guarantee against a power cut.
    Succeeded(disk->Sync(folder), "flush", folder);
}

void Store::Forget(std::string_view name) {
    if (const auto file = files.find(name); file != files.end()) file->second.known = false;
}

}  // namespace hm
