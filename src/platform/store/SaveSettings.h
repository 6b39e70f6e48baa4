#pragma once

#include <memory>

#include "platform/store/KeyedValues.h"

namespace hm {

/// Where the values of one save or load pass go: the in-memory copy of a file. Copies share the values, so a
/// routine can take one along.
class SaveSettings {
public:
    explicit SaveSettings(KeyedValues values = {}) : pass(std::make_shared<Pass>(Pass{std::move(values)})) {}

    template <class T>
    void Save(std::string_view key, const T& value) const {
        pass->values.Save(key, value);
    }

    /// Gives false and keeps `target` when the key is missing or holds another type.
    template <class T>
    bool Load(std::string_view key, T& target) const {
        return pass->values.Load(key, target);
    }

    template <class T>
    T LoadOr(std::string_view key, T fallback) const {
        return pass->values.LoadOr(key, std::move(fallback));
    }

    bool Has(std::string_view key) const { return pass->values.Has(key); }
    const KeyedValues& Values() const { return pass->values; }

    /// A saver that spreads its work over frames keeps the result in its routine; the pass does not end while
    /// any is alive.
    [[nodiscard]] std::shared_ptr<void> KeepOpen() const { return pass->keeper; }
    bool IsKeptOpen() const { return pass->keeper.use_count() > 1; }

private:
    struct Pass {
        KeyedValues values;
        std::shared_ptr<void> keeper = std::make_shared<char>();
    };

    std::shared_ptr<Pass> pass;
};

}  // namespace hm
