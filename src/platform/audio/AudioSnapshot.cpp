/*
 * Reads a snapshot from a map of channel names to mixes; a channel left out keeps volume and
 * brightness at 1.
 */
#include "platform/audio/AudioSnapshot.h"

namespace hm {

HM_ASSET(AudioSnapshot, "snapshot");

void ChannelMix::Describe(Fields<ChannelMix>& fields) {
    // Volume may be 0, but at brightness 0 the mixer's filter would let nothing through.
    fields.Field("volume", &ChannelMix::volume, NotNegative)
        .Field("brightness", &ChannelMix::brightness, Positive);
}

void ReadValue(Reader& reader, const Node& node, AudioSnapshot& snapshot) {
    reader.Expect(node.IsMap(), node, "a map of channels");
    for (const NodeEntry& entry : node.Entries()) {
        const Reader::InField field(reader, entry.key.Text());
        ReadValue(reader, entry.value,
                  snapshot.channels[ReadChoice(reader, entry.key, EnumNames<AudioChannel>(), 0)]);
    }
}

}  // namespace hm
