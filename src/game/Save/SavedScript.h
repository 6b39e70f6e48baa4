#pragma once

#include "platform/store/StoredValue.h"

namespace hm {

/// A component whose state travels in the record of its spawned object, as a campfire's does. Templates that
/// have one on their root are re-created late in a load, after the characters and the quests.
class SavedScript {
public:
    virtual StoredValue Record() const = 0;
    /// Called on the new instance, once it is in place.
    virtual void Restore(const StoredValue& record) = 0;
    /// Called one frame after `Restore`.
    virtual void FinishRestore() = 0;

protected:
    ~SavedScript() = default;
};

}  // namespace hm
