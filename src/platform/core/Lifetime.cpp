/*
 * Counts the watches on a shared state, which outlasts its `Lifetime` until the last watch goes.
 */
#include "platform/core/Lifetime.h"

namespace hm {

void Watch::Release() {
    if (--state->watchers == 0) delete state;
}

Watch Lifetime::MakeWatch() const {
    if (!self.state) self = Watch(new Watch::State);
    return self;
}

void Lifetime::EndTies() {
    if (!self.state) return;
    self.state->alive = false;
    // A later `MakeWatch` starts a fresh state.
    self = {};
}

}  // namespace hm
