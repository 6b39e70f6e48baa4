#pragma once

#include <functional>

#include "platform/store/KeyedValues.h"

namespace hm {

class Store;

/// A file whose every change goes to storage at once. A change that cannot be stored gives false and has no
/// effect, in memory or on storage.
class StoredFile {
public:
    StoredFile(Store& store, std::string name) : store(store), name(std::move(name)) {}

    template <class T>
    bool Save(std::string_view key, const T& value) {
        return Update([&](KeyedValues& changed) { changed.Save(key, value); });
    }

    /// Gives false and keeps `target` when the key is missing or holds another type.
    template <class T>
    bool Load(std::string_view key, T& target) {
        return Values().Load(key, target);
    }

    template <class T>
    T LoadOr(std::string_view key, T fallback) {
        return Values().LoadOr(key, std::move(fallback));
    }

    bool Has(std::string_view key) { return Values().Has(key); }
    bool Delete(std::string_view key);
    /// Stores all that `change` does in one step, or none of it.
    bool Update(const std::function<void(KeyedValues&)>& change);
    const KeyedValues& Values();

private:
    friend class Store;

    Store& store;
    std::string name;
    KeyedValues values;
    bool known = false;  ///< `values` is what storage holds.
};

}  // namespace hm
