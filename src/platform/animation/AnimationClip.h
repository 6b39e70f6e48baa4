#pragma once

#include "platform/content/Asset.h"
#include "platform/tween/Easing.h"

namespace hm {

/// A movement of objects, as offsets from the poses in which they rest, with named moments along the way.
class AnimationClip final : public Asset {
public:
    enum class Property { position, rotation, scale };

    struct Key {
        float time = 0;
        Vec3 value{0};
        Easing easing = Easing::InOutSine;  ///< Of the way to this key.
    };
    struct Track {
        std::string object;  ///< A path below the animator's object, or "." for that object.
        Property property;
        std::vector<Key> keys;

        Vec3 Sample(float time) const;
    };
    struct Cue {
        float time = 0;
        std::string name;
    };

    static void Describe(Fields<AnimationClip>& fields);
    void OnRead(Reader& reader, const Node& node);

    float length = 0;  ///< In seconds; unless given, up to the last key or event.
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Cue> events;

private:
    Node moves;
};

}  // namespace hm
