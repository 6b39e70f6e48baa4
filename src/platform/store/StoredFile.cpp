/*
 * Keeps one file's values in memory, read on first use, and lets a change into that copy only once
 * the store has written it.
 */
#include "platform/store/StoredFile.h"

#include "platform/store/Store.h"

namespace hm {

bool StoredFile::Delete(std::string_view key) {
    return Update([&](KeyedValues& changed) { changed.Delete(key); });
}

bool StoredFile::Update(const std::function<void(KeyedValues&)>& change) {
    KeyedValues changed = Values();
    // A file that could not be read may hold everything the player owns.
    if (!known) return false;
    change(changed);
    // A change that alters nothing succeeds without a write.
    if (changed == values) return true;
    if (!store.Write(name, changed)) return false;
    values = std::move(changed);
    known = true;
    return true;
}

const KeyedValues& StoredFile::Values() {
    if (!known) {
        Store::Reading reading = store.Read(name);
        values = std::move(reading.values);
        // Missing and damaged files count as known; after a failed read the next call reads again.
        known = reading.outcome != Store::Outcome::Failed;
    }
    return values;
}

}  // namespace hm
