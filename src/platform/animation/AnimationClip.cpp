/*
 * Reads a clip's keys and events and samples its tracks. OnRead turns the raw map in moves into
 * tracks, drops those whose keys are missing or out of order, and settles the length. Sample
 * relies on that check.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace hm {

// The easing may be left out, and the key then keeps its default.
static void ReadValue(Reader& reader, const Node& node, AnimationClip::Key& key) {
    const auto items = node.Items();
    if (!reader.Expect(items.size() == 2 || items.size() == 3, node, "[time, value, easing if any]")) return;
    ReadValue(reader, items[0], key.time);
    ReadValue(reader, items[1], key.value);
    if (items.size() == 3) ReadValue(reader, items[2], key.easing);
}

static void ReadValue(Reader& reader, const Node& node, AnimationClip::Cue& cue) {
    if (!reader.Expect(node.Items().size() == 2, node, "[time, name]")) return;
    ReadValue(reader, node.Items()[0], cue.time);
    ReadValue(reader, node.Items()[1], cue.name);
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Field("length", &AnimationClip::length, Positive)
        .Field("loop", &AnimationClip::loop)
        .Field("moves", &AnimationClip::moves)
        .Field("events", &AnimationClip::events);
}
HM_ASSET(AnimationClip, "animation");

void AnimationClip::OnRead(Reader& reader, const Node& node) {
    // Events may be written in any order; those with equal times keep the order of the file.
    std::ranges::stable_sort(events, {}, &Cue::time);
    float end = events.empty() ? 0 : events.back().time;
    const Reader::InField inMoves(reader, "moves");
    if (!moves.IsNull()) reader.Expect(moves.IsMap(), moves, "a map from objects to their keys");
    for (const auto& [object, properties] : moves.Entries()) {
        reader.Expect(properties.IsMap(), properties, "a map of position, rotation and scale");
        for (const auto& [property, keys] : properties.Entries()) {
            Track track{object.Text(), Property::position, {}};
            ReadValue(reader, property, track.property);
            ReadValue(reader, keys, track.keys);
            const bool ordered = !track.keys.empty() && std::ranges::is_sorted(track.keys, {}, &Key::time);
            if (!reader.Expect(ordered, keys, "keys in the order of their times")) continue;
            end = std::max(end, track.keys.back().time);
            tracks.push_back(std::move(track));
        }
    }
    // A length of 0 counts as not given. With the last event at 1.2 and the last key at 2, the
    // length becomes 2; a given length of 1.5 would be an error, as the key at 2 lies beyond it.
    if (length == 0) length = end;
    if (length <= 0 || length < end)
        reader.Error(node, "the clip needs a length that holds its keys and events");
}

// Needs at least one key. Before the first key and after the last, the value of that key holds.
Vec3 AnimationClip::Track::Sample(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& last = *(next - 1);
    // upper_bound makes next strictly later than time and last not later, so the divisor is above
    // 0 even where two keys share a time. Between keys at 1 and 3, time 2 gives (2 - 1) / (3 - 1)
    // = 0.5, which then passes through the easing of the later key.
    return mix(last.value, next->value, Eased(next->easing, (time - last.time) / (next->time - last.time)));
}

}  // namespace hm
