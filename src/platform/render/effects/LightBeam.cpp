/*
 * Draws a shaft of light as an open tube of rings that fades towards its far end. The mesh is
 * built at the first Submit and then kept, so later changes to the length or the radii do not
 * show. The colour is passed with each Submit and may change at any time.
 */
#include "platform/render/effects/LightBeam.h"

#include "platform/render/plan/FramePlanner.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

constexpr std::uint32_t kSides = 16, kRings = 5;

}  // namespace

HM_COMPONENT(LightBeam);

void LightBeam::Describe(Type<LightBeam>& type) {
    type.Field("color", &LightBeam::color)
        .Field("length", &LightBeam::length, Positive)
        .Field("startRadius", &LightBeam::startRadius, NotNegative)
        .Field("endRadius", &LightBeam::endRadius, NotNegative);
}

void LightBeam::BuildMesh() {
    for (std::uint32_t ring = 0; ring < kRings; ++ring) {
        const float share = float(ring) / (kRings - 1);
        for (std::uint32_t side = 0; side < kSides; ++side) {
            const float angle = 2 * kPi * float(side) / kSides;
            const Vec2 outwards{std::cos(angle), std::sin(angle)};
            MeshVertex& vertex = mesh.vertices.emplace_back();
            vertex.position = {outwards * mix(startRadius, endRadius, share), length * share};
            // White leaves the tint to the look's colour. The alpha is 1 at the start, about 0.35
            // halfway and 0 at the end.
            vertex.color = Pixel::From(kWhite.WithAlpha(std::pow(1 - share, 1.5f)));
            // The forward part is the slope of the side: radii of 0.12 and 1.5 over 3 metres give
            // -0.46, so the normals of a widening beam lean back to its start.
            vertex.SetNormal(normalize(Vec3(outwards, (startRadius - endRadius) / length)));
            if (ring == 0) continue;
            // The remainder joins the last side to the first, side 15 to side 0, so the seam needs
            // no vertices of its own.
            const std::uint32_t here = ring * kSides + side, next = ring * kSides + (side + 1) % kSides;
            mesh.indices.insert(mesh.indices.end(),
                                {here - kSides, next - kSides, next, here - kSides, next, here});
        }
    }
    mesh.Finish();
}

void LightBeam::Submit(FramePlanner& planner) {
    if (mesh.indices.empty()) BuildMesh();
    planner.Add(mesh, {.color = color, .blend = Blend::Additive, .lit = false, .softEdges = true},
                {Object().WorldMatrix()});
}

}  // namespace hm
