#include "platform/store/Store.h"

#include "platform/core/Log.h"

namespace hm {
namespace {

constexpr std::string_view kNewSuffix = ".new";
constexpr std::string_view kStagedSuffix = ".staged";
/// Commits a replacement of several files. Under each file's name: true when its staged content is to be
/// moved in, false when it is to be deleted.
constexpr std::string_view kJournalName = "Replacement.journal";
constexpr std::string_view kProbeName = "Writable.probe";

bool Succeeded(std::error_code error, std::string_view action, const Disk::Path& path) {
    if (error) log::Error("Cannot {} {}: {}", action, path.string(), error.message());
    return !error;
}

}  // namespace

Store::Store(Disk::Path folder, std::unique_ptr<Disk> disk, std::unique_ptr<StoreFormat> format)
    : folder(std::move(folder)), disk(std::move(disk)), format(std::move(format)) {}

StoredFile& Store::File(std::string_view name) {
    if (const auto file = files.find(name); file != files.end()) return file->second;
    return files.try_emplace(std::string(name), *this, std::string(name)).first->second;
}

bool Store::FileExists(std::string_view name) {
    FinishReplacement();
    return disk->Exists(PathOf(name));
}

bool Store::DeleteFile(std::string_view name) {
    if (!Note(FinishReplacement())) return false;
    if (!disk->Exists(PathOf(name))) return true;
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

Store::Reading Store::Peek(std::string_view name) {
    Disk::Path path = PathOf(name);
    Bytes bytes;
    std::string problem;
    if (replacementPending && !disk->Read(PathOf(kJournalName), bytes)) {
        const std::optional<KeyedValues> journal = format->Decode(bytes, problem);
        const StoredValue* entry = journal ? journal->Find(name) : nullptr;
        if (entry && *entry == ToStored(false)) return {Outcome::Missing};
        if (entry && disk->Exists(Disk::Path(path) += kStagedSuffix)) path += kStagedSuffix;
    }
    const std::error_code error = disk->Read(path, bytes);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        return {Outcome::Missing};
    }
    if (error) return {Outcome::Failed};
    if (auto values = format->Decode(bytes, problem)) return {Outcome::Read, std::move(*values)};
    return {Outcome::Damaged};
}

bool Store::Write(std::string_view name, const KeyedValues& values) {
    return Note(FinishReplacement() && WriteNow(name, values));
}

bool Store::TestWriting() {
    // Unflushed: it only asks whether the folder takes a file at all.
    const Disk::Path probe = PathOf(kProbeName);
    const bool written = Succeeded(disk->MakeFolder(folder), "create", folder) &&
                         Succeeded(disk->Write(probe, format->Encode(KeyedValues())), "write", probe);
    return Note(written && Succeeded(disk->Remove(probe), "delete", probe));
}

bool Store::Replace(std::span<const Replacement> replacements) {
    return Note(ReplaceNow(replacements));
}

bool Store::ReplaceNow(std::span<const Replacement> replacements) {
    if (!FinishReplacement()) return false;
    KeyedValues journal;
    for (const auto& [name, values] : replacements) {
        if (values && !Stage(PathOf(name, kStagedSuffix), *values)) return false;
        journal.Save(name, values.has_value());
    }
    SyncFolder();
    if (!WriteNow(kJournalName, journal)) return false;

    // From here on the replacement holds: should it stop half-way, the next use of the store completes it.
    for (const Replacement& replacement : replacements) Forget(replacement.name);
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

Store::Reading Store::ReadNow(std::string_view name) {
    const Disk::Path path = PathOf(name);
    Bytes bytes;
    const std::error_code error = disk->Read(path, bytes);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        return {Outcome::Missing};
    }
    if (!Succeeded(error, "read", path)) return {Outcome::Failed};

    std::string problem;
    if (auto values = format->Decode(bytes, problem)) return {Outcome::Read, std::move(*values)};
    return {SetAside(name, problem) ? Outcome::Damaged : Outcome::Failed};
}

bool Store::WriteNow(std::string_view name, const KeyedValues& values) {
    const Disk::Path path = PathOf(name);
    const Disk::Path fresh = PathOf(name, kNewSuffix);
    if (!Stage(fresh, values) || !Succeeded(disk->Rename(fresh, path), "replace", path)) return false;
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
    Disk::Path aside = PathOf(name, ".damaged");
    for (int number = 2; disk->Exists(aside); ++number)
        aside = PathOf(name, fmt::format(".damaged{}", number));
    log::Error("{} is damaged ({}); keeping it as {}", PathOf(name).string(), problem,
               aside.filename().string());
    if (!Succeeded(disk->Rename(PathOf(name), aside), "set aside", PathOf(name))) return false;
    Forget(name);
    return true;
}

bool Store::FinishReplacement() {
    if (!replacementPending) return true;
    const Reading journal = ReadNow(kJournalName);
    if (journal.outcome == Outcome::Failed) return false;
    for (const auto& [name, entry] : journal.values.All()) {
        const Disk::Path path = PathOf(Disk::Path(name).filename().string());
        const Disk::Path staged = Disk::Path(path) += kStagedSuffix;
        if (entry == ToStored(false)) {
            if (!Succeeded(disk->Remove(path), "delete", path)) return false;
        } else if (disk->Exists(staged) && !Succeeded(disk->Rename(staged, path), "replace", path)) {
            return false;
        }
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
