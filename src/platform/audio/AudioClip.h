#pragma once

#include "platform/audio/SoundRecipe.h"
#include "platform/content/Asset.h"

namespace hm {

/// A sound, written `sound Name:` with its recipe. The build turns the recipe into samples; the game's logic
/// needs none of them.
class AudioClip final : public Asset {
public:
    /// In seconds, at pitch 1.
    float Length() const { return recipe.seconds; }
    const SoundRecipe& Recipe() const { return recipe; }
    /// The recipe as it was written.
    const Node& Source() const { return source; }
    /// The file that holds one take, counted from 0, in the folder of built sounds.
    std::string FileName(int take) const;

    friend void ReadValue(Reader& reader, const Node& node, AudioClip& clip);

private:
    SoundRecipe recipe;
    Node source;
};

}  // namespace hm
