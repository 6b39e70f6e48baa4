#pragma once

#include "platform/content/Fields.h"
#include "platform/geometry/HeightField.h"

namespace hm {

class Model;

/// The fields of a model's part that say where it stands and how often.
struct Arrangement {
    struct Repeat {
        static void Describe(Fields<Repeat>& fields);

        int count = 1;
        Vec3 step{0}, turn{0}, grow{1};  ///< From each copy to the next.
    };

    struct Scatter {
        static void Describe(Fields<Scatter>& fields);

        int count = 1;
        Vec2 area{0};  ///< A rectangle around the part's place.
        Vec2 scale{1};
        float spacing = 0;
        std::vector<HeightField::Area> within, avoid;
    };

    enum class Mirror { none, x, z, xz };

    static void Describe(Fields<Arrangement>& fields);

    /// One matrix for each copy. `foot` is the height of the lowest point of the part's shape.
    std::vector<Mat4> Placements(float foot) const;

    Vec3 at{0}, rotate{0}, scale{1};
    std::optional<Vec3> on;
    std::vector<std::vector<float>> places;
    std::optional<Repeat> repeat;
    std::optional<Scatter> scatter;
    Mirror mirror = Mirror::none;
    float wobble = 0;  ///< Each copy is tipped at random by up to this many degrees.
    const Model* ground = nullptr;
    int seed = 0;
};

void ReadValue(Reader& reader, const Node& node, HeightField& field);
void ReadValue(Reader& reader, const Node& node, HeightField::Area& area);

}  // namespace hm
