/*
 * Reads arrangements and height fields from data, and turns an arrangement into one matrix per
 * copy. `Placements` works in stages that feed each other: one copy or a scatter, then turn and
 * scale, repeats, places and mirrors, and last the ground height, wobble and foot of the single
 * copy. A matrix multiplied on the left acts in the space that holds the part, one on the right in
 * the shape's own space, so changing the order moves copies. Chance comes from seeded dice, so the
 * same data gives the same matrices.
 */
#include "platform/geometry/Arrangement.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/geometry/Dice.h"
#include "platform/geometry/Model.h"
#include "platform/geometry/ModelPart.h"
#include "platform/geometry/NamedColor.h"

namespace hm {
namespace {

constexpr int kMostCopies = 10000;
constexpr float kMostCells = 250000;
constexpr int kTriesPerCopy = 30;

void CopyCount(Reader& reader, const Node& node) {
    const long count = std::strtol(node.Text().c_str(), nullptr, 10);
    reader.Expect(count >= 0 && count <= kMostCopies, node, fmt::format("a count from 0 to {}", kMostCopies));
}

void PlaceList(Reader& reader, const Node& node) {
    for (const Node& place : node.Items()) {
        const std::size_t size = place.Items().size();
        reader.Expect(size >= 3 && size <= 5, place, "[x, y, z], optionally followed by yaw and scale");
    }
}

// Adds the values that data spells differently from `Area`: a full `size` instead of half of one,
// a single point `at` instead of a path, and a colour kept as a raw node until `ReadColorOrName`
// resolves it.
struct AreaData : HeightField::Area {
    static void Describe(Fields<AreaData>& fields) {
        fields.Field("at", &AreaData::at)
            .Field("size", &AreaData::size)
            .Field("path", &AreaData::path)
            .Field("radius", &AreaData::radius, NotNegative)
            .Field("blend", &AreaData::blend, NotNegative)
            .Field("height", &AreaData::height)
            .Field("color", &AreaData::paint)
            .Field("hole", &AreaData::hole);
    }

    Vec2 at{0}, size{0};
    Node paint;
};

struct HeightFieldData : HeightField {
    static void Describe(Fields<HeightFieldData>& fields) {
        fields.Field("size", &HeightField::size)
            .Field("cell", &HeightField::cell, Positive)
            .Field("bumps", &HeightField::bumps)
            .Field("bumpWidth", &HeightField::bumpWidth, Positive)
            .Field("areas", &HeightField::areas);
    }
};

/// The height of the first height field in `part` under `place`, which is in the space that holds the part.
std::optional<float> GroundHeight(const ModelPart& part, Vec3 place) {
    if (part.placements.empty()) return std::nullopt;
    const Mat4& placement = part.placements.front();
    // Only the part's first placement counts. The point goes into the part's own space, where its
    // field and its child parts are measured, and the height found there comes back through the
    // same matrix.
    Vec3 local = inverse(placement) * Vec4(place, 1);
    std::optional<float> height;
    if (part.heightField) height = part.heightField->HeightAt({local.x, local.z});
    for (std::size_t i = 0; !height && i < part.parts.size(); ++i)
        height = GroundHeight(*part.parts[i], local);
    if (!height) return std::nullopt;
    local.y = *height;
    return (placement * Vec4(local, 1)).y;
}

Mat4 Shift(Vec3 offset) {
    return Compose(offset, kNoRotation, Vec3(1));
}

Mat4 Stand(Vec3 position, float yaw, float scale) {
    return Compose(position, FromEuler({0, yaw, 0}), Vec3(scale));
}

std::vector<Mat4> Scattered(const Arrangement::Scatter& scatter, Vec3 center, Dice dice) {
    const int count = std::min(scatter.count, kMostCopies);
    std::vector<Mat4> copies;
    // The budget ends the loop when the area is too full or too well avoided: 10 copies get 300
    // tries, and fewer than 10 may come back.
    for (int tries = count * kTriesPerCopy; tries > 0 && std::ssize(copies) < count; --tries) {
        const Vec3 place = center + dice.InCube() * Vec3(scatter.area.x, 0, scatter.area.y) * 0.5f;
        // One throw serves both lists and thins copies out across a rim: where an area's share is
        // 0.3, it covers about three tries in ten. A share of 1 covers each time, as the throw
        // stays below 1, and a share of 0 never does.
        const float chance = dice.Unit();
        const auto covers = [&](const HeightField::Area& area) {
            return area.Share({place.x, place.z}) > chance;
        };
        const auto crowds = [&](const Mat4& copy) {
            return distance(Vec3(copy[3]), place) < scatter.spacing;
        };
        if (!scatter.within.empty() && std::ranges::none_of(scatter.within, covers)) continue;
        if (std::ranges::any_of(scatter.avoid, covers) || std::ranges::any_of(copies, crowds)) continue;
        const float yaw = dice.Unit() * 360;
        copies.push_back(Stand(place, yaw, dice.Within(scatter.scale)));
    }
    return copies;
}

std::vector<Mat4> Repeated(const std::vector<Mat4>& copies, const Arrangement::Repeat& repeat) {
    std::vector<Mat4> repeated;
    for (int i = 0; i < std::min(repeat.count, kMostCopies); ++i) {
        const auto times = float(i);
        // `move` stands on the left, so a turn also swings the copies around the origin of the
        // holding space, while `growth` on the right resizes each where it stands. With a step of
        // 2 along x, a grow of 0.5 and a count of 3, the shifts are 0, 2 and 4 and the sizes 1,
        // 0.5 and 0.25.
        const Mat4 move = Compose(repeat.step * times, FromEuler(repeat.turn * times), Vec3(1));
        const Mat4 growth = Compose(Vec3(0), kNoRotation, pow(repeat.grow, Vec3(times)));
        for (const Mat4& copy : copies) repeated.push_back(move * copy * growth);
    }
    return repeated;
}

void AddMirrored(std::vector<Mat4>& copies, Vec3 flip) {
    const Mat4 mirror = Compose(Vec3(0), kNoRotation, flip);
    // `count` is taken before the loop, so the copies it appends are not mirrored again.
    for (std::size_t i = 0, count = copies.size(); i < count; ++i) copies.push_back(mirror * copies[i]);
}

}  // namespace

void ReadValue(Reader& reader, const Node& node, HeightField::Area& area) {
    AreaData data;
    ReadFields(reader, node, data);
    // A given path wins over `at`. `Share` needs at least one point, or the area covers nothing.
    if (data.path.empty()) data.path = {data.at};
    data.halfSize = data.size * 0.5f;
    if (!data.paint.IsNull()) data.color = ReadColorOrName(reader, data.paint);
    area = data;
}

void ReadValue(Reader& reader, const Node& node, HeightField& field) {
    HeightFieldData data;
    ReadFields(reader, node, data);
    // The cell limit is multiplied out, not divided: cells 2 wide allow 250000 * 4 = 1000000
    // square metres, such as 1000 by 1000. A field that fails the check leaves the caller's value
    // untouched.
    const bool sound = data.cell > 0 && data.bumpWidth > 0 && data.size.x > 0 && data.size.y > 0 &&
                       data.size.x * data.size.y <= kMostCells * data.cell * data.cell;
    if (reader.Expect(sound, node, fmt::format("a size above 0 with at most {} cells", kMostCells)))
        field = data;
}

void Arrangement::Repeat::Describe(Fields<Repeat>& fields) {
    fields.Field("count", &Repeat::count, CopyCount)
        .Field("step", &Repeat::step)
        .Field("turn", &Repeat::turn)
        .Field("grow", &Repeat::grow);
}

void Arrangement::Scatter::Describe(Fields<Scatter>& fields) {
    fields.Field("count", &Scatter::count, CopyCount)
        .Field("area", &Scatter::area)
        .Field("scale", &Scatter::scale)
        .Field("spacing", &Scatter::spacing, NotNegative)
        .Field("within", &Scatter::within)
        .Field("avoid", &Scatter::avoid);
}

void Arrangement::Describe(Fields<Arrangement>& fields) {
    fields.Field("at", &Arrangement::at)
        .Field("on", &Arrangement::on)
        .Field("rotate", &Arrangement::rotate)
        .Field("scale", &Arrangement::scale)
        .Field("places", &Arrangement::places, PlaceList)
        .Field("repeat", &Arrangement::repeat)
        .Field("scatter", &Arrangement::scatter)
        .Field("mirror", &Arrangement::mirror)
        .Field("wobble", &Arrangement::wobble, NotNegative)
        .Field("ground", &Arrangement::ground)
        .Field("seed", &Arrangement::seed);
}

std::vector<Mat4> Arrangement::Placements(float foot) const {
    const Vec3 position = on.value_or(at);
    // Mixing in the position makes parts with the same seed differ from place to place; moving a
    // part also throws its chances anew.
    Dice dice = Dice(seed).For(position);
    // The scatter gets dice of its own, so the number of tries it uses up does not shift the
    // wobble thrown below.
    std::vector<Mat4> copies =
        scatter ? Scattered(*scatter, position, dice.For(0U)) : std::vector{Shift(position)};
    for (Mat4& copy : copies) copy *= Compose(Vec3(0), FromEuler(rotate), scale);
    if (repeat) copies = Repeated(copies, *repeat);

    if (!places.empty()) {
        // The copies so far become a group that is set down whole at each place: 3 copies and 4
        // places make 12.
        const std::vector<Mat4> group = std::exchange(copies, {});
        for (const std::vector<float>& place : places) {
            const auto item = [&](std::size_t i, float fallback) {
                return i < place.size() ? place[i] : fallback;
            };
            const Mat4 stand = Stand({item(0, 0), item(1, 0), item(2, 0)}, item(3, 0), item(4, 1));
            for (const Mat4& copy : group) copies.push_back(stand * copy);
        }
    }
    if (mirror == Mirror::x || mirror == Mirror::xz) AddMirrored(copies, {-1, 1, 1});
    if (mirror == Mirror::z || mirror == Mirror::xz) AddMirrored(copies, {1, 1, -1});

    for (Mat4& copy : copies) {
        // Done after mirroring, so each copy meets the ground under its final place. The height is
        // added to the copy's own y, which thus counts from the ground, and stays as it is where
        // no ground is found.
        if (ground && ground->Recipe()) copy[3].y += GroundHeight(*ground->Recipe(), copy[3]).value_or(0);
        if (wobble > 0) copy *= glm::mat4_cast(FromEuler(dice.InCube() * wobble));
        // Being the rightmost factor, this moves the shape before it is tipped or scaled, so its
        // lowest point sits at the pivot of the wobble. A foot of -0.5 at scale 2 lifts the copy
        // by 1.
        if (on) copy *= Shift({0, -foot, 0});
    }
    return copies;
}

}  // namespace hm
