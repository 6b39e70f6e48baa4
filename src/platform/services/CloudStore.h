#pragma once

#include "platform/core/Event.h"
#include "platform/store/KeyedValues.h"

namespace hm {

/// The account's keyed values in the platform's cloud. Reads and writes go to this device's copy; a
/// synchronisation sends the writes and fetches what other devices wrote.
class CloudStore {
public:
    virtual ~CloudStore() = default;

    virtual bool IsAvailable() const = 0;
    virtual const KeyedValues& Values() const = 0;
    virtual void Set(std::string_view key, StoredValue value) = 0;
    /// Ends in a later frame with `onSynchronizeComplete`.
    virtual void Synchronize() = 0;

    Event<bool> onSynchronizeComplete;  ///< True on success.
};

}  // namespace hm
