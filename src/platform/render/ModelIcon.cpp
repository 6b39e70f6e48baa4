/*
 * Paints a model on the processor, without a graphics device. `PaintModelIcon` turns the model,
 * fits it to the frame and feeds its triangles to a `Raster`, which holds several samples for each
 * pixel along with their depths. `Resolve` then averages the samples, adds the rim and writes the
 * pixels. `ModelIcon` keeps one finished picture for each model.
 */
#include "platform/render/ModelIcon.h"

#include <algorithm>
#include <map>

#include "platform/core/Engine.h"
#include "platform/geometry/Model.h"

namespace hm {
namespace {

constexpr int kUsualSide = 128;
constexpr int kSamples = 3;  ///< Along each side of a pixel.
// The margin also leaves room for the rim, which reaches one pixel beyond the shape.
constexpr float kFilledShare = 0.9f;
/// A pale rim keeps dark things readable on dark panels.
constexpr Color kRim{0.8f, 0.87f, 1, 0.4f};

struct IconCache {
    std::map<const Model*, std::shared_ptr<const Picture>> icons;
};

struct Corner {
    Vec3 place;  ///< In samples from the top left, and depth.
    Vec4 color;
};

// Light comes from the upper left on the viewer's side, smaller depth being nearer. Lit paint is
// scaled from 0.72, facing away, to 1.34, facing the light; `Fill` clamps what exceeds 1.
Vec4 Shade(const MeshVertex& vertex, Vec3 normal, const Look& look) {
    const float key = std::max(dot(normal, normalize(Vec3(-0.45f, 0.7f, -0.55f))), 0.0f);
    const float light = look.lit ? 0.72f + 0.62f * key : 1;
    const float sheen = look.lit ? 0.07f * key * key : 0;
    const Color paint = vertex.color.ToColor();
    return {paint.Rgb() * (look.color.Rgb() * light + look.emission) + sheen,
            look.blend == Blend::Opaque ? 1 : paint.a * look.color.a};
}

class Raster {
public:
    explicit Raster(int samples)
        : side(samples), colors(std::size_t(side) * side, Vec4(0)), depths(colors.size(), kFar) {}

    void Fill(const Corner& a, const Corner& b, const Corner& c) {
        const auto area = [](Vec2 p, Vec2 q, Vec2 r) {
            return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        };
        const float whole = area(a.place, b.place, c.place);
        // A triangle seen edge on covers nothing, and would divide by zero below.
        if (whole == 0) return;
        const glm::ivec2 low = glm::max(glm::ivec2(glm::min(a.place, glm::min(b.place, c.place))), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::max(a.place, glm::max(b.place, c.place))), side - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 at = Vec2(x, y) + 0.5f;
                // Each weight is the share of the triangle opposite its corner. For (0,0), (4,0),
                // (0,4) and the sample at (0.5,0.5) the areas 12, 2 and 2 over 16 give 0.75, 0.125
                // and 0.125. Dividing by the signed whole makes either winding work, so back faces
                // are drawn too.
                const Vec3 weight =
                    Vec3(area(at, b.place, c.place), area(a.place, at, c.place), area(a.place, b.place, at)) /
                    whole;
                const float depth = dot(weight, Vec3(a.place.z, b.place.z, c.place.z));
                const std::size_t i = std::size_t(y) * side + x;
                if (std::min({weight.x, weight.y, weight.z}) < 0 || depth >= depths[i]) continue;
                const Vec4 color =
                    clamp(a.color * weight.x + b.color * weight.y + c.color * weight.z, 0.0f, 1.0f);
                // The mix leaves colours multiplied by alpha: half-clear red over an empty sample
                // gives (0.5, 0, 0, 0.5). Only solid paint writes depth, so that what is seen
                // through a clear surface can still be drawn after it.
                colors[i] = mix(colors[i], Vec4(Vec3(color), 1), color.w);
                if (color.w > kSolidAlpha) depths[i] = depth;
            }
        }
    }

    /// The mean of one pixel's samples, multiplied by alpha; clear outside the picture.
    Vec4 PixelAt(int x, int y) const {
        // `Resolve` asks for neighbours one pixel past each edge, and `side` counts samples: with
        // 384, pixel 127 is the last inside.
        if (std::min(x, y) < 0 || std::max(x, y) * kSamples >= side) return Vec4(0);
        Vec4 sum(0);
        for (int i = 0; i < kSamples * kSamples; ++i) {
            sum += colors[std::size_t(y * kSamples + i / kSamples) * side + x * kSamples + i % kSamples];
        }
        return sum / float(kSamples * kSamples);
    }

private:
    static constexpr float kFar = std::numeric_limits<float>::max();
    static constexpr float kSolidAlpha = 0.99f;

    int side;
    std::vector<Vec4> colors;
    std::vector<float> depths;
};

Picture Resolve(const Raster& raster, int side) {
    Picture picture(side, side);
    const std::span<Pixel> pixels = picture.Edit();
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float rim = std::max({raster.PixelAt(x - 1, y).w, raster.PixelAt(x + 1, y).w,
                                        raster.PixelAt(x, y - 1).w, raster.PixelAt(x, y + 1).w});
            Vec4 color = raster.PixelAt(x, y);
            // The rim goes underneath, into what the pixel leaves uncovered: beside a full pixel,
            // an empty one gets alpha 0.4, a half-covered one 0.7, and a full one does not change.
            color += Vec4(kRim.Rgb(), 1) * (kRim.a * rim * (1 - color.w));
            // Pixels store plain colour, so alpha is divided out again; empty ones are skipped, as
            // that would divide by zero.
            if (color.w > 0)
                pixels[std::size_t(y) * side + x] =
                    Pixel::From(Color::From({Vec3(color) / color.w, color.w}));
        }
    }
    return picture;
}

}  // namespace

Picture PaintModelIcon(const Model& model, int side, std::span<const Material> materials) {
    const Vec3 angles = model.IconAngles();
    // The rightmost turn applies first: about y, then x, then z.
    const Quat turn = FromEuler({0, 0, angles.z}) * FromEuler({angles.x, 0, 0}) * FromEuler({0, angles.y, 0});
    const std::span<const Surface> surfaces = model.Surfaces();
    Bounds turned;
    for (const Surface& surface : surfaces) {
        for (const MeshVertex& vertex : surface.mesh.vertices) turned.Add(turn * vertex.position);
    }
    const float middle = float(side * kSamples) / 2;
    // One scale for both axes keeps the proportions, and depth does not count, as nothing shrinks
    // with distance. The tiny floor avoids dividing by zero for a model without width and height.
    const float scale = middle * kFilledShare / std::max({turned.Extents().x, turned.Extents().y, 1e-5f});

    Raster raster(side * kSamples);
    // Opaque surfaces go first, so that the blended ones are tested against finished depths and
    // mix with what is behind them.
    for (const bool opaque : {true, false}) {
        for (std::size_t i = 0; i < surfaces.size(); ++i) {
            const Look look =
                (i < materials.size() && materials[i] ? materials[i] : surfaces[i].material).CurrentLook();
            if ((look.blend == Blend::Opaque) != opaque) continue;
            const Mesh& mesh = surfaces[i].mesh;
            const auto corner = [&](std::size_t at) {
                const MeshVertex& vertex = mesh.vertices[mesh.indices[at]];
                const Vec3 place = (turn * vertex.position - turned.Center()) * scale;
                // Rows run downwards, so y is flipped.
                return Corner{{middle + place.x, middle - place.y, place.z},
                              Shade(vertex, turn * vertex.Normal(), look)};
            };
            for (std::size_t at = 0; at < mesh.indices.size(); at += 3) {
                raster.Fill(corner(at), corner(at + 1), corner(at + 2));
            }
        }
    }
    return Resolve(raster, side);
}

std::shared_ptr<const Picture> ModelIcon(const Model& model) {
    // A first request adds a null entry, which the reference then fills in place.
    std::shared_ptr<const Picture>& icon = Use<IconCache>().icons[&model];
    if (!icon) icon = std::make_shared<Picture>(PaintModelIcon(model, kUsualSide));
    return icon;
}

}  // namespace hm
