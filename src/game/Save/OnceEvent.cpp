/*
 * Fires a list of calls and remembers that it did, so that a load can repeat the effect.
 */
#include "game/Save/OnceEvent.h"

#include "platform/content/Values.h"

namespace hm {

void OnceEvent::Fire() {
    if (once && wasInvoked) return;
    // Set before the calls, so a once event whose calls lead back here does not fire again.
    wasInvoked = true;
    calls.Fire();
}

void OnceEvent::Replay() const {
    if (wasInvoked && !once) calls.Fire();
}

void OnceEvent::IsCalls(Reader& reader, const Node& node) {
    reader.Expect(!node.IsScalar(), node, "a list of calls");
}

void OnceEvent::IsFlag(Reader& reader, const Node& node) {
    reader.Expect(node.IsScalar(), node, "true or false");
}

void ReadValue(Reader& reader, const Node& node, OnceEvent& event) {
    // Both fields name this one member, so the shape of the node decides which part is read.
    if (node.IsScalar()) {
        ReadValue(reader, node, event.once);
    } else {
        ReadValue(reader, node, event.calls);
    }
}

}  // namespace hm
