/*
 * Reads a part node into a `ModelPart`, and the parts within it by recursion. `ReadPart` first
 * gathers the raw fields in `PartData`, then settles colours, then has `Make` build the shape with
 * its coarse twin and hiding faces, and last joins the held model and inner parts. Placements come
 * after the shape because they need its lowest point. Colour names pass down by value, so a part's
 * names reach what it holds but not its siblings.
 */
#include "platform/geometry/PartReader.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/geometry/Arrangement.h"
#include "platform/geometry/Model.h"
#include "platform/geometry/ModelPart.h"
#include "platform/geometry/NamedColor.h"

namespace hm {
namespace {

constexpr int kMostSides = 64;
/// A coarse shape keeps at least this many sides, or all of them where it has fewer.
constexpr int kFewestCoarseSides = 4;
/// A coarse tube that narrows to less than this share of its width at one end comes to a point there, as
/// its tip is then far less than a pixel across.
constexpr float kCoarsePointBelow = 0.25f;

// `Omitted` takes the axis from half the value and the sign from its parity, so the order matters:
// `back` is 5, which is axis 2, positive; `left` is 0, which is axis 0, negative.
enum class Side { left, right, bottom, top, front, back };

/// The fields of a part that describe its shape.
struct ShapeData {
    static void Describe(Fields<ShapeData>& fields) {
        fields.Field("box", &ShapeData::box)
            .Field("sphere", &ShapeData::sphere)
            .Field("cylinder", &ShapeData::cylinder)
            .Field("cone", &ShapeData::cone)
            .Field("prism", &ShapeData::prism)
            .Field("outline", &ShapeData::outline)
            .Field("lathe", &ShapeData::lathe)
            .Field("tube", &ShapeData::tube)
            .Field("wall", &ShapeData::wall)
            .Field("panel", &ShapeData::panel)
            .Field("disc", &ShapeData::disc)
            .Field("heightField", &ShapeData::heightField)
            .Field("sides", &ShapeData::sides)
            .Field("rings", &ShapeData::rings)
            .Field("taper", &ShapeData::taper)
            .Field("depth", &ShapeData::depth, Positive)
            .Field("radius", &ShapeData::radius)
            .Field("openings", &ShapeData::openings)
            .Field("omit", &ShapeData::omit);
    }

    /// Makes `shape`, and `coarse` too where the shape is round: the same with fewer sides and rings, as a
    /// far one is drawn. `coarse` stays empty where it would be no coarser.
    void Make(Reader& reader, const Node& node, Shape& shape, Shape& coarse,
              std::vector<std::array<Vec3, 4>>& hiding) const {
        const std::array given{box.has_value(),   sphere.has_value(), cylinder.has_value(),
                               cone.has_value(),  prism.has_value(),  outline.has_value(),
                               lathe.has_value(), tube.has_value(),   wall.has_value(),
                               panel.has_value(), disc.has_value(),   heightField.has_value()};
        // The default 8 sides give 16 / 3 = 5 rings, and at least 2 are kept so that a sphere has
        // a ring of points between its poles.
        const int around = sides.value_or(tube ? 5 : 8), down = rings.value_or(std::max(around * 2 / 3, 2));
        const bool enoughPoints = (!outline || outline->size() >= 3) && (!lathe || lathe->size() >= 2) &&
                                  (!tube || tube->size() >= 2);
        // The chain stops at the first failed check, and the part then keeps empty shapes but may
        // still hold other parts.
        const bool sound =
            reader.Expect(std::ranges::count(given, true) <= 1, node, "at most one shape in a part") &&
            reader.Expect(around >= 3 && down >= 2 && std::max(around, down) <= kMostSides, node,
                          fmt::format("from 3 sides and 2 rings to {} of each", kMostSides)) &&
            reader.Expect(enoughPoints, node, "three points in an outline, two in a lathe or tube");
        if (!sound) return;

        shape = Omitted(Primitive(around, down));
        const bool round = sphere || cylinder || cone || lathe || tube || disc;
        // 8 sides become 5, 5 become 4, and 3 stay 3, as the floor never adds sides.
        const int fewerAround = std::max(around * 2 / 3, std::min(around, kFewestCoarseSides));
        const int fewerDown = std::max(down * 2 / 3, 2);
        const Vec2 pointed = PointedRadius();
        // Rings matter for a sphere alone. A tube whose sides cannot be cut further still gets a
        // coarse shape if one end comes to a point.
        if (round && (fewerAround < around || (sphere && fewerDown < down) || pointed != radius))
            coarse = Omitted(Primitive(fewerAround, fewerDown, pointed));
        // Taken after omission, so that a box face that is not drawn hides nothing.
        if (box || wall) hiding = HidingFaces(shape);
    }

    /// A box's faces as they are; a wall's sides as the rectangles of their solid parts, since the faces
    /// that draw them are cut wherever an opening's edge runs across.
    std::vector<std::array<Vec3, 4>> HidingFaces(const Shape& shape) const {
        std::vector<std::array<Vec3, 4>> faces;
        if (box) {
            for (const Shape::Face& face : shape.faces) {
                if (face.count == 4) {
                    faces.push_back({shape.points[face.corners[0]], shape.points[face.corners[1]],
                                     shape.points[face.corners[2]], shape.points[face.corners[3]]});
                }
            }
            return faces;
        }
        std::vector<Opening> holes;
        for (const Vec4& opening : openings) holes.push_back({opening.x, opening.y, opening.z, opening.w});
        const bool front = std::ranges::find(omit, Side::front) == omit.end();
        const bool back = std::ranges::find(omit, Side::back) == omit.end();
        const float z = wall->z / 2;
        // A pane holds left, bottom, right and top; the wall's middle lies at z = 0.
        for (const Vec4& pane : shapes::WallPanes(*wall, holes)) {
            // Wound as the wall's own faces are: the front looks along -z, the back along +z.
            if (front)
                faces.push_back({Vec3(pane.x, pane.y, -z), Vec3(pane.x, pane.w, -z), Vec3(pane.z, pane.w, -z),
                                 Vec3(pane.z, pane.y, -z)});
            if (back)
                faces.push_back({Vec3(pane.z, pane.y, z), Vec3(pane.z, pane.w, z), Vec3(pane.x, pane.w, z),
                                 Vec3(pane.x, pane.y, z)});
        }
        return faces;
    }

    /// A tube's radius with an end that is much narrower than the other made a point.
    Vec2 PointedRadius() const {
        if (!tube) return radius;
        Vec2 pointed = radius;
        // From 0.2 to 0.04 the limit is 0.05, so the narrow end becomes 0; an end of 0.06 would
        // stay.
        if (radius.y < radius.x * kCoarsePointBelow) pointed.y = 0;
        if (radius.x < radius.y * kCoarsePointBelow) pointed.x = 0;
        return pointed;
    }

    Shape Omitted(Shape shape) const {
        // Faces go but points stay, so the extent, and the placement that rests on it, do not
        // change.
        std::erase_if(shape.faces, [&](const Shape::Face& face) {
            const Vec3 normal = FaceNormal(face, shape.points);
            return std::ranges::any_of(omit, [&](Side side) {
                // Scaling by the length spares a normalize: the face must look within about 8
                // degrees of the side, so the slopes of a strongly tapered box stay. A face
                // without area is kept too, as 0 > 0 fails.
                return normal[int(side) / 2] * (int(side) % 2 == 0 ? -1.0f : 1.0f) > 0.99f * length(normal);
            });
        });
        return shape;
    }

    // `Make` has seen to it that at most one shape is given, so the order of these tests does not
    // matter. `tubeRadius` lets the coarse tube have pointed ends.
    Shape Primitive(int around, int down, std::optional<Vec2> tubeRadius = std::nullopt) const {
        if (box) return shapes::Box(*box, taper);
        if (sphere) return shapes::Sphere(*sphere, around, down);
        if (cylinder) return shapes::Cylinder(*cylinder, around, taper.x);
        if (cone) return shapes::Cylinder(*cone, around, 0);
        if (prism) {
            const Vec2 half = Vec2(*prism) * 0.5f;
            return shapes::Prism(std::array{-half, Vec2(half.x, -half.y), Vec2(0, half.y)}, prism->z);
        }
        if (outline) return shapes::Prism(*outline, depth);
        if (lathe) return shapes::Lathe(*lathe, around);
        if (tube) return shapes::Tube(*tube, tubeRadius.value_or(radius), around);
        if (wall) {
            std::vector<Opening> holes;
            for (const Vec4& opening : openings)
                holes.push_back({opening.x, opening.y, opening.z, opening.w});
            return shapes::Wall(*wall, holes);
        }
        if (panel) return shapes::Panel(*panel);
        if (disc) return shapes::Disc(*disc, around);
        // A part without a shape merely holds others; `Visit` skips a shape with no faces but
        // still goes on to the inner parts.
        return heightField ? heightField->ToShape() : Shape();
    }

    std::optional<Vec3> box, sphere, cylinder, cone, prism, wall;
    std::optional<std::vector<Vec2>> outline, lathe;
    std::optional<std::vector<Vec3>> tube;
    std::optional<Vec2> panel, disc;
    std::optional<HeightField> heightField;
    std::optional<int> sides, rings;
    Vec2 taper{1}, radius{0.05f};
    float depth = 0.1f;
    std::vector<Vec4> openings;
    std::vector<Side> omit;
};

struct PartData : ShapeData, Arrangement, PartStyle {
    static void Describe(Fields<PartData>& fields) {
        fields.Base<ShapeData>()
            .Base<Arrangement>()
            .Field("model", &PartData::model)
            .Field("parts", &PartData::parts)
            .Field("material", &PartData::material)
            .Field("colors", &PartData::colors)
            .Field("color", &PartData::mainColor)
            .Field("topColor", &PartData::topColor)
            .Field("backColor", &PartData::backColor)
            .Field("edgeColor", &PartData::edgeColor)
            .Field("tint", &PartData::tint)
            .Field("shade", &PartData::shade)
            .Field("vary", &PartData::vary, NotNegative)
            .Field("snow", &PartData::snow, NotNegative)
            .Field("rough", &PartData::rough, NotNegative)
            .Field("smooth", &PartData::smooth, NotNegative)
            .Field("solid", &PartData::solid)
            .Field("visible", &PartData::visible)
            .Field("sway", &PartData::sway, NotNegative)
            .Field("icon", &PartData::icon);
    }

    const Model* model = nullptr;
    std::vector<Node> parts;
    std::map<std::string, Node> colors;
    Node mainColor, topColor, backColor, edgeColor, tint;
    float sway = 0;
    Node icon;  ///< The model reads it.
};

using ColorNames = std::map<std::string, Paint>;

// No node means the field stays open. A colour given by value gets an empty name, which no outer
// part can replace. A name is kept next to its colour, so that `Site::Resolve` can still swap it
// at build time; the colour comes from the parts above or else from the shared names.
std::optional<Paint> ReadPaint(Reader& reader, std::string_view field, const Node& node,
                               const ColorNames& known) {
    if (node.IsNull()) return std::nullopt;
    const Reader::InField inField(reader, field);
    if (!IsColorName(node)) return Paint{"", ReadColorOrName(reader, node)};
    const auto found = known.find(node.Text());
    return Paint{node.Text(), found != known.end() ? found->second.color : ReadColorOrName(reader, node)};
}

std::shared_ptr<const ModelPart> ReadPart(Reader& reader, const Node& node, ColorNames known) {
    PartData data;
    ReadFields(reader, node, data);

    auto part = std::make_shared<ModelPart>();
    for (const auto& [name, value] : data.colors) {
        // Entries are looked up among the outer names, so those of one map do not see each other.
        part->colors[name] = ReadPaint(reader, name, value, known).value_or(Paint{});
    }
    // Map insertion keeps a key that is already there, so an outer part's meaning wins: with
    // `trim` red outside and blue here, `trim` stays red.
    known.insert(part->colors.begin(), part->colors.end());
    // Copies the `PartStyle` base. Its `color` is still empty, because that field was read into
    // `mainColor`, so it is filled separately.
    part->style = data;
    part->style.color = ReadPaint(reader, "color", data.mainColor, known);
    part->topColor = ReadPaint(reader, "topColor", data.topColor, known);
    part->backColor = ReadPaint(reader, "backColor", data.backColor, known);
    part->edgeColor = ReadPaint(reader, "edgeColor", data.edgeColor, known);
    // Just the colour is kept, so outer parts cannot replace a tint by its name at build time.
    part->tint = ReadPaint(reader, "tint", data.tint, known).value_or(Paint{}).color;
    part->snowColor = FindNamedColor("snow").value_or(kWhite);
    part->swayHeight = data.sway;
    part->seed = data.seed;

    data.Make(reader, node, part->shape, part->coarseShape, part->hidingFaces);
    part->heightField = data.heightField;
    part->placements = data.Placements(part->shape.points.empty() ? 0 : part->shape.Extent().min.y);

    // A model still being read has no recipe yet, so one that holds itself, directly or through
    // others, is reported and left out; `Visit` would otherwise follow a null part.
    if (data.model &&
        reader.Expect(data.model->IsLoaded(), node["model"], "a model that does not hold itself")) {
        part->parts.push_back(data.model->Recipe());
    }
    if (data.ground) reader.Expect(data.ground->IsLoaded(), node["ground"], "a model other than this one");
    for (const Node& inner : data.parts) part->parts.push_back(ReadPart(reader, inner, known));
    return part;
}

}  // namespace

std::shared_ptr<const ModelPart> ReadModelPart(Reader& reader, const Node& node) {
    return ReadPart(reader, node, {});
}

}  // namespace hm
