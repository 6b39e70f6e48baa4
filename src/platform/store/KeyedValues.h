#pragma once

#include <map>
#include <optional>

#include "platform/store/Storable.h"

namespace hm {

/// Typed values under string keys: the in-memory copy of a stored file.
class KeyedValues {
public:
    using Entries = std::map<std::string, StoredValue, std::less<>>;

    template <class T>
    void Save(std::string_view key, const T& value) {
        Put(key, ToStored(value));
    }

    /// Gives false and keeps `target` when the key is missing or holds another type.
    template <class T>
    bool Load(std::string_view key, T& target) const {
        const StoredValue* stored = Find(key);
        return stored && FromStored(*stored, target);
    }

    template <class T>
    T LoadOr(std::string_view key, T fallback) const {
        Load(key, fallback);
        return fallback;
    }

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const StoredValue* Find(std::string_view key) const;
    void Put(std::string_view key, StoredValue value);
    void Delete(std::string_view key);
    /// In the order of their keys.
    const Entries& All() const { return entries; }

    bool operator==(const KeyedValues&) const = default;

private:
    Entries entries;
};

/// One place at which two files disagree. A side that lacks the place holds no value.
struct ValueDifference {
    std::string path;  ///< The key, then `.field` and `[index]` down to the value.
    std::optional<StoredValue> before;
    std::optional<StoredValue> after;
};

/// Compares value by value, inside records and lists too. Real numbers within `tolerance` count as equal.
std::vector<ValueDifference> Differences(const KeyedValues& before, const KeyedValues& after,
                                         double tolerance = 0);

}  // namespace hm
