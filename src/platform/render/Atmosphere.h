#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace hm {

inline constexpr Color kNightAir{0.145f, 0.2f, 0.31f};

/// The scene's ambient light and fog. The defaults are the game's winter night.
class Atmosphere final : public Component {
public:
    static constexpr bool kGoesFirst = true;
    static void Describe(Type<Atmosphere>& type);

    /// The one created last, or one with the defaults in a scene that has none.
    static Atmosphere& Current();

    void OnCreate() override;

    Color ambientSkyColor{0.27f, 0.33f, 0.46f};
    Color ambientEquatorColor{0.35f, 0.4f, 0.53f};
    Color ambientGroundColor{0.3f, 0.35f, 0.47f};
    Color fogColor = kNightAir;
    float fogStart = 4;         ///< In metres.
    float fogEnd = 48;          ///< Where it hides everything, in metres.
    float zenithShade = 0.28f;  ///< Sky and fog darken to this share overhead.
    float moonHaze = 0.4f;      ///< How much brighter they are around the moon.
};

}  // namespace hm
