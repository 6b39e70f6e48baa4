#pragma once

#include <array>

#include "platform/content/Asset.h"

namespace hm {

/// The groups of sounds that a snapshot can change apart.
enum class AudioChannel { Effects, Steps, Weather, Music, Interface };

struct ChannelMix {
    static void Describe(Fields<ChannelMix>& fields);

    float volume = 1;
    float brightness = 1;  ///< 1 is unfiltered; 0.1 sounds as through a wall.
};

using ChannelMixes = std::array<ChannelMix, EnumNames<AudioChannel>().size()>;

/// A mix of the channels, written `snapshot Room: {Weather: {volume: 0.4, brightness: 0.1}}`.
struct AudioSnapshot final : Asset {
    ChannelMixes channels;
};

void ReadValue(Reader& reader, const Node& node, AudioSnapshot& snapshot);

}  // namespace hm
