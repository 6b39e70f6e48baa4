/*
 * Walks a tree of recipe parts and turns it into drawn surfaces, hiding faces or a collision mesh.
 * `Visit` goes depth first through placements and inner parts, and hands a visitor one `Site` for
 * each shape it meets; the three build functions differ in the visitor they pass. A site links to
 * the sites around it, through which styles and colour names are looked up. Each walk starts from
 * the same dice, so drawn and solid shapes of full detail are roughened alike.
 */
#include "platform/geometry/ModelBuilder.h"

#include <algorithm>

#include "platform/geometry/Dice.h"
#include "platform/geometry/ModelPart.h"

namespace hm {
namespace {

constexpr float kDefaultShade = 0.15f;

/// A part being built, with what it has taken from the parts that hold it.
struct Site {
    const ModelPart& part;
    const Shape& shape;  ///< The part's own, or its coarse one.
    const Site* outer;
    Mat4 toModel;
    Color tint;
    Dice dice;

    template <class Value>
    const Value* Find(std::optional<Value> PartStyle::*field) const {
        if (part.style.*field) return &*(part.style.*field);
        return outer ? outer->Find(field) : nullptr;
    }

    template <class Value>
    Value Get(std::optional<Value> PartStyle::*field, Value fallback) const {
        const Value* found = Find(field);
        return found ? *found : fallback;
    }

    // The outermost part that knows the name wins. At each step outwards the paint's first name is
    // tried before the name of its current meaning. If an inner part maps `trim` to `wood` and an
    // outer one maps `wood` to red, `trim` ends up red; had the outer part mapped `trim` as well,
    // that would have won. A paint without a name keeps its own colour.
    Color Resolve(const Paint& paint) const {
        const Paint* meaning = &paint;
        for (const Site* site = this; site && !paint.name.empty(); site = site->outer) {
            const auto& colors = site->part.colors;
            auto found = colors.find(paint.name);
            if (found == colors.end()) found = colors.find(meaning->name);
            if (found != colors.end()) meaning = &found->second;
        }
        return meaning->color;
    }

    /// The shape's points in the model's space.
    void Place(std::vector<Vec3>& points) const {
        const float rough = Get(&PartStyle::rough, 0.0f);
        points.clear();
        for (const Vec3& point : shape.points) {
            // The push is drawn from the point's own place, so points that coincide move together
            // and the shape stays closed. It is added before `toModel`, so a scaled placement
            // scales it.
            points.emplace_back(toModel *
                                Vec4(rough > 0 ? point + dice.For(point).InCube() * rough : point, 1));
        }
    }
};

template <class Visitor>
void Visit(const ModelPart& part, const Site* outer, Dice dice, Visitor& visitor, Detail detail) {
    // A part without a coarse shape falls back to its full one, so both details visit the same
    // sites and meet the materials in the same order.
    const Shape& shape =
        detail == Detail::Coarse && !part.coarseShape.faces.empty() ? part.coarseShape : part.shape;
    for (std::uint32_t copy = 0; copy < part.placements.size(); ++copy) {
        const Mat4& placement = part.placements[copy];
        // Seed, copy and child index all feed the dice, so copies can differ while a rebuild gives
        // the same result.
        const Site site{part,
                        shape,
                        outer,
                        outer ? outer->toModel * placement : placement,
                        outer ? outer->tint * part.tint : part.tint,
                        dice.For(part.seed).For(copy)};
        if (!shape.faces.empty()) visitor(site);
        for (std::uint32_t i = 0; i < part.parts.size(); ++i)
            Visit(*part.parts[i], &site, site.dice.For(i), visitor, detail);
    }
}

void AddTriangles(std::vector<std::uint32_t>& indices, const Shape::Face& face, bool mirrored) {
    // A fan about corner 0: a quad gives 0 1 2 and 0 2 3, or 0 2 1 and 0 3 2 when mirrored, which
    // undoes the turned winding.
    for (int last = 2; last < face.count; ++last) {
        indices.insert(indices.end(), {face.corners[0], face.corners[mirrored ? last : last - 1],
                                       face.corners[mirrored ? last - 1 : last]});
    }
}

Color Brighter(Color color, float factor) {
    return color * Color{factor, factor, factor, 1};
}

/// Paints shapes into the surfaces of a model.
class ShapePainter {
public:
    void operator()(const Site& site) {
        if (!site.Get(&PartStyle::visible, true)) return;
        // The steps share the private members: normals need the placed points, and the faces need
        // both.
        site.Place(points);
        FindNormals(site);
        Mesh& mesh = MeshFor(site.Get(&PartStyle::material, Material()));
        const std::size_t firstVertex = mesh.vertices.size();
        AddFaces(site, mesh);
        AddSway(site, std::span(mesh.vertices).subspan(firstVertex));
        mesh.EndPiece(ApparentSize(site));
    }

    std::vector<Surface> surfaces;

private:
    Mesh& MeshFor(const Material& material) {
        const auto found = std::ranges::find(surfaces, material, &Surface::material);
        return (found != surfaces.end() ? *found : surfaces.emplace_back(Surface{material})).mesh;
    }

    void FindNormals(const Site& site) {
        const Shape& shape = site.shape;
        // A mirroring placement turns the cross product inwards, so the sign brings it back.
        const float outwards = Mirrors(site.toModel) ? -1 : 1;
        faceNormals.clear();
        for (const Shape::Face& face : shape.faces) {
            const Vec3 normal = FaceNormal(face, points);
            // A face without area has no direction, and normalizing zero would give NaN.
            faceNormals.push_back(length(normal) > 0 ? normalize(normal) * outwards : kUp);
        }
        const float smooth = site.Get(&PartStyle::smooth, 0.0f);
        roundWithin = smooth > 0 ? std::optional(std::cos(radians(smooth))) : std::nullopt;
        if (!roundWithin) return;
        facesAtPoint.assign(points.size(), {});
        for (std::uint32_t i = 0; i < shape.faces.size(); ++i) {
            for (int corner = 0; corner < shape.faces[i].count; ++corner) {
                facesAtPoint[shape.faces[i].corners[corner]].push_back(i);
            }
        }
    }

    Vec3 CornerNormal(std::size_t face, std::uint32_t point) const {
        if (!roundWithin) return faceNormals[face];
        // The loop normally adds the face's own normal too, but with a tiny smoothing angle
        // rounding can leave its dot product just under the cosine. This small share then keeps
        // the sum from being zero.
        Vec3 sum = faceNormals[face] * 1e-4f;
        for (const std::uint32_t other : facesAtPoint[point]) {
            if (dot(faceNormals[other], faceNormals[face]) >= *roundWithin) sum += faceNormals[other];
        }
        return normalize(sum);
    }

    void AddFaces(const Site& site, Mesh& mesh) {
        const ModelPart& part = site.part;
        const Shape& shape = site.shape;
        const Color color = site.Resolve(site.Get(&PartStyle::color, Paint{}));
        const auto resolve = [&](const std::optional<Paint>& paint) {
            return paint ? site.Resolve(*paint) : color;
        };
        const Color top = resolve(part.topColor), back = resolve(part.backColor),
                    edge = resolve(part.edgeColor);
        const float shade = site.Get(&PartStyle::shade, shape.colors.empty() ? kDefaultShade : 0.0f);
        const float vary = site.Get(&PartStyle::vary, 0.0f);
        const float snow = site.Get(&PartStyle::snow, 0.0f);
        // A snow angle of 60 gives 0.5, so faces whose normal points at least that far up are
        // covered; 2 is out of reach of a unit normal.
        const float snowLiesAbove = snow > 0 ? std::cos(radians(snow)) : 2;
        const bool mirrored = Mirrors(site.toModel);

        const Bounds own = shape.Extent();
        // Keeps the division below from hitting zero on a flat shape such as a panel.
        const Vec3 ownSize = glm::max(own.max - own.min, 1e-5f);
        Bounds placed;
        for (const Vec3& point : points) placed.Add(point);
        const float height = std::max(placed.max.y - placed.min.y, 1e-3f);

        Dice dice = site.dice;
        const float copyBrightness = 1 + dice.Signed() * vary;
        constexpr std::uint32_t kNone = ~0U;
        lastVertexAtPoint.assign(points.size(), kNone);
        for (std::size_t i = 0; i < shape.faces.size(); ++i) {
            Shape::Face face = shape.faces[i];
            const Vec3 ownNormal = FaceNormal(face, shape.points);
            const Vec3 leaning = glm::abs(ownNormal);
            const int axis = leaning.y > std::max(leaning.x, leaning.z) ? 1 : leaning.x > leaning.z ? 0 : 2;
            const bool isBack = part.backColor && axis == 2 && ownNormal.z > 0;
            const bool snowy = faceNormals[i].y >= snowLiesAbove;
            const float faceBrightness = roundWithin ? 1 : 1 + dice.Signed() * vary * 0.5f;
            // A face that stands for several throws once for each, so later faces keep their
            // brightness. A flat end of eight sides is three quads whose last is dealt 6: 1 + 1 +
            // 6 = 8 throws.
            for (int more = 1; !roundWithin && more < face.dealt; ++more) dice.Signed();

            for (std::uint32_t& corner : std::span(face.corners).first(face.count)) {
                const Vec3 share = (shape.points[corner] - own.min) / ownSize;
                // Point 0 is the middle of a disc, so an edge colour goes to the rim and fades
                // inwards.
                Color paint = isBack ? back : part.edgeColor && corner > 0 ? edge : Mix(color, top, share.y);
                if (!shape.colors.empty()) {
                    const Color coat = shape.colors[corner];
                    // The coat's colour counts as already multiplied by its alpha: at alpha 0.25,
                    // three quarters of the paint stay and the coat is added whole.
                    paint = Color::From(Vec4(paint.Rgb() * (1 - coat.a) + coat.Rgb(), paint.a));
                }
                paint = snowy ? part.snowColor : Brighter(paint * site.tint, copyBrightness);
                const float depth = (placed.max.y - points[corner].y) / height;

                MeshVertex vertex{points[corner],
                                  {axis == 0 ? share.z : share.x, 1 - (axis == 1 ? share.z : share.y)},
                                  Pixel::From(Brighter(paint, faceBrightness * (1 - shade * depth)))};
                vertex.SetNormal(CornerNormal(i, corner));
                std::uint32_t& last = lastVertexAtPoint[corner];
                // Neighbouring faces share a vertex where everything in it agrees; with flat
                // shading, different normals keep them apart.
                if (last == kNone || mesh.vertices[last] != vertex) {
                    last = std::uint32_t(mesh.vertices.size());
                    mesh.vertices.push_back(vertex);
                }
                corner = last;
            }
            AddTriangles(mesh.indices, face, mirrored);
        }
    }

    static void AddSway(const Site& site, std::span<MeshVertex> vertices) {
        // The nearest part that sways, this one included, sets the foot and height of the bend, so
        // the shapes within it bend as one.
        const Site* root = &site;
        while (root && root->part.swayHeight <= 0) root = root->outer;
        if (!root) return;
        const Mat4 toRoot = inverse(root->toModel);
        for (MeshVertex& vertex : vertices) {
            const float share = Clamp01((toRoot * Vec4(vertex.position, 1)).y / root->part.swayHeight);
            // Squared, so the bend grows slowly at first: half way up gives 0.25.
            vertex.SetSway(share * share);
        }
    }

    // The side of a square as large as the biggest face of the shape's box. Matrix column lengths
    // give the scale along each axis, so a placed size of 2 by 1 by 0.5 yields the root of 2 * 1,
    // about 1.41.
    static float ApparentSize(const Site& site) {
        const Vec3 own = site.shape.Extent().Extents() * 2.0f;
        const auto side = [&](int axis) { return own[axis] * length(Vec3(site.toModel[axis])); };
        return std::sqrt(std::max({side(0) * side(1), side(1) * side(2), side(0) * side(2)}));
    }

    std::vector<Vec3> points, faceNormals;
    std::optional<float> roundWithin;  ///< The cosine of the sharpest edge that is shaded as round.
    std::vector<std::vector<std::uint32_t>> facesAtPoint;
    std::vector<std::uint32_t> lastVertexAtPoint;
};

}  // namespace

std::vector<Surface> BuildSurfaces(const ModelPart& recipe, Detail detail) {
    ShapePainter painter;
    Visit(recipe, nullptr, Dice(0), painter, detail);
    for (Surface& surface : painter.surfaces) {
        surface.mesh.Finish();
        surface.mesh.vertices.shrink_to_fit();
    }
    return std::move(painter.surfaces);
}

std::vector<HidingFace> BuildHidingFaces(const ModelPart& recipe) {
    std::vector<HidingFace> faces;
    auto add = [&](const Site& site) {
        if (site.part.hidingFaces.empty() || !site.Get(&PartStyle::visible, true) ||
            site.Get(&PartStyle::rough, 0.0f) > 0)
            return;
        for (const Site* bent = &site; bent; bent = bent->outer) {
            if (bent->part.swayHeight > 0) return;
        }
        const Material material = site.Get(&PartStyle::material, Material());
        const bool mirrored = Mirrors(site.toModel);
        for (const std::array<Vec3, 4>& face : site.part.hidingFaces) {
            HidingFace& placed = faces.emplace_back(HidingFace{{}, material});
            for (std::size_t i = 0; i < face.size(); ++i) {
                // A mirror turns the winding round, and with it the side that the face looks out of.
                placed.corners[mirrored ? 3 - i : i] = Vec3(site.toModel * Vec4(face[i], 1));
            }
        }
    };
    Visit(recipe, nullptr, Dice(0), add, Detail::Full);
    return faces;
}

TriangleList BuildSolid(const ModelPart& recipe) {
    TriangleList solid;
    std::vector<Vec3> points;
    auto add = [&](const Site& site) {
        if (!site.Get(&PartStyle::solid, true)) return;
        site.Place(points);
        // Shape corners count from 0, so each is shifted past the points of earlier sites.
        const auto first = std::uint32_t(solid.positions.size());
        solid.positions.insert(solid.positions.end(), points.begin(), points.end());
        for (Shape::Face face : site.shape.faces) {
            for (std::uint32_t& corner : face.corners) corner += first;
            AddTriangles(solid.indices, face, Mirrors(site.toModel));
        }
    };
    Visit(recipe, nullptr, Dice(0), add, Detail::Full);
    return solid;
}

}  // namespace hm
