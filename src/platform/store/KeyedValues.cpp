/*
 * Keeps values under string keys and lists where two such sets differ. `Differences` walks the
 * keys, and `Comparison` goes down into lists and records by calling itself, adding to one shared
 * result.
 */
#include "platform/store/KeyedValues.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace hm {
namespace {

struct Comparison {
    double tolerance;
    std::vector<ValueDifference> found;

    // A null side means that the place is missing there. Callers pass at most one null.
    void Compare(const std::string& path, const StoredValue* before, const StoredValue* after) {
        if (before && after && CompareAlike(path, *before, *after)) return;
        ValueDifference& difference = found.emplace_back(ValueDifference{path});
        if (before) difference.before = *before;
        if (after) difference.after = *after;
    }

    /// False when the two differ as wholes; lists and records report their parts instead.
    bool CompareAlike(const std::string& path, const StoredValue& before, const StoredValue& after) {
        // Another type is a difference of the whole value, so a whole number never equals a real
        // one, whatever the tolerance.
        if (before.Get().index() != after.Get().index()) return false;
        if (const auto* real = before.As<double>()) return std::abs(*real - *after.As<double>()) <= tolerance;
        if (const auto* first = before.As<StoredList>()) {
            const StoredList& second = *after.As<StoredList>();
            // Runs to the longer length: [1, 2] against [1] reports only `[1]`, with 2 before and
            // nothing after.
            for (std::size_t i = 0; i < std::max(first->size(), second.size()); ++i) {
                Compare(fmt::format("{}[{}]", path, i), i < first->size() ? &(*first)[i] : nullptr,
                        i < second.size() ? &second[i] : nullptr);
            }
            return true;
        }
        if (const auto* first = before.As<StoredRecord>()) {
            for (const auto& [name, value] : *first)
                Compare(fmt::format("{}.{}", path, name), &value, after.Field(name));
            // Only names that the first record lacks are left; shared ones were compared above and
            // would be reported twice.
            for (const auto& [name, value] : *after.As<StoredRecord>()) {
                if (!before.Field(name)) Compare(fmt::format("{}.{}", path, name), nullptr, &value);
            }
            return true;
        }
        return before == after;
    }
};

}  // namespace

const StoredValue* KeyedValues::Find(std::string_view key) const {
    const auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : &entry->second;
}

void KeyedValues::Put(std::string_view key, StoredValue value) {
    entries.insert_or_assign(std::string(key), std::move(value));
}

void KeyedValues::Delete(std::string_view key) {
    // Looks the entry up first, since erasing by key would need a `std::string` before C++23.
    if (const auto entry = entries.find(key); entry != entries.end()) entries.erase(entry);
}

std::vector<ValueDifference> Differences(const KeyedValues& before, const KeyedValues& after,
                                         double tolerance) {
    Comparison comparison{tolerance};
    for (const auto& [key, value] : before.All()) comparison.Compare(key, &value, after.Find(key));
    // Added keys therefore come after all changed and removed ones, not in one common key order.
    for (const auto& [key, value] : after.All()) {
        if (!before.Has(key)) comparison.Compare(key, nullptr, &value);
    }
    return std::move(comparison.found);
}

}  // namespace hm
