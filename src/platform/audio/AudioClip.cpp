/*
 * Reads a sound's recipe, which must have layers, and names the built files, whose takes count
 * from 1: take 0 of Rain is `Rain.1.wav`.
 */
#include "platform/audio/AudioClip.h"

#include <fmt/core.h>

namespace hm {

HM_ASSET(AudioClip, "sound");

std::string AudioClip::FileName(int take) const {
    return fmt::format("{}.{}.wav", Name(), take + 1);
}

void ReadValue(Reader& reader, const Node& node, AudioClip& clip) {
    if (!reader.Expect(!clip.Name().empty(), node, "the name of a sound")) return;
    clip.source = node;
    ReadFields(reader, node, clip.recipe);
    reader.Expect(!clip.recipe.layers.empty(), node, "a recipe with layers");
}

}  // namespace hm
