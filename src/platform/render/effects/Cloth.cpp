/*
 * Shapes a hanging sheet by formula from the wind and a phase, with no simulation of the cloth.
 * Cloth writes both values each frame, and ClothRenderer reads them when it rebuilds its mesh,
 * which it does only for a sheet in view. Positions and normals are both sampled from PointAt.
 */
#include "platform/render/effects/Cloth.h"

#include "platform/core/Time.h"
#include "platform/geometry/Dice.h"
#include "platform/render/effects/WindZone.h"
#include "platform/render/plan/FramePlanner.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

constexpr std::uint32_t kColumns = 6, kRows = 6;
/// At this wind speed the sheet stands out at 45 degrees, in metres a second.
constexpr float kLiftingSpeed = 4;
constexpr float kCalmRippleRate = 2, kRippleRatePerSpeed = 1.1f;

}  // namespace

HM_COMPONENT(ClothRenderer);
HM_COMPONENT(Cloth);

void ClothRenderer::Describe(Type<ClothRenderer>& type) {
    type.Field("size", &ClothRenderer::size)
        .Field("color", &ClothRenderer::color)
        .Field("hemColor", &ClothRenderer::hemColor)
        .Field("tatter", &ClothRenderer::tatter, NotNegative);
}

Vec3 ClothRenderer::PointAt(Vec2 share) const {
    const float drop = share.y * size.y;
    // The phase enters only as itself and doubled, so both waves repeat after 2 pi. Another factor
    // has to be whole too, or the sheet jumps when Cloth wraps the phase.
    const float ripple =
        std::sin(phase - share.y * 5 + share.x * 4) + 0.5f * std::sin(2 * phase - share.x * 9);
    const Vec3 push = wind / kLiftingSpeed;
    // The push weighs 0.5 at the top and 1.1 at the hem, so a level wind of 4 m/s tilts the top by
    // about 27 degrees and the hem by about 48.
    const Vec3 hang = normalize(push * (0.5f + 0.6f * share.y) - kUp);
    const float flutter = 0.03f + 0.12f * std::min(length(push) * 2, 1.0f);
    // Everything but the sideways part is scaled by the drop, which holds the top edge still.
    return kRight * ((share.x - 0.5f) * size.x) + (hang + kForward * (ripple * flutter)) * drop;
}

void ClothRenderer::BuildMesh() {
    constexpr float kNearby = 0.05f;
    mesh.Clear();
    for (std::uint32_t row = 0; row < kRows; ++row) {
        for (std::uint32_t column = 0; column < kColumns; ++column) {
            // Seeded by the column alone, so a column has the same length in every row and every
            // frame, and the ragged hem does not flicker.
            const float kept = 1 - tatter * Dice(column).Unit();
            const Vec2 share{float(column) / (kColumns - 1), kept * float(row) / (kRows - 1)};
            MeshVertex& vertex = mesh.vertices.emplace_back();
            vertex.position = PointAt(share);
            vertex.color = Pixel::From(row == kRows - 1 && hemColor.a > 0 ? hemColor : color);
            // The two neighbours are 0.05 away, which makes the cross product tiny; the division
            // brings it back to the scale of the sheet before Direction takes it.
            vertex.SetNormal(Direction(cross(PointAt(share + Vec2(kNearby, 0)) - vertex.position,
                                             PointAt(share + Vec2(0, kNearby)) - vertex.position) /
                                       (kNearby * kNearby)));
        }
    }
    // The back has vertices of its own, so that it is lit from its own side.
    constexpr std::uint32_t kBack = kRows * kColumns;
    for (std::uint32_t i = 0; i < kBack; ++i) {
        MeshVertex vertex = mesh.vertices[i];
        vertex.SetNormal(-vertex.Normal());
        mesh.vertices.push_back(vertex);
        // The last column and row start no cell, but their vertices still need the copy for the
        // back, so this test comes after it.
        if (i % kColumns == kColumns - 1 || i + kColumns >= kBack) continue;
        const std::array front{i, i + 1, i + kColumns + 1, i, i + kColumns + 1, i + kColumns};
        mesh.indices.insert(mesh.indices.end(), front.begin(), front.end());
        // Reversed order turns the winding round: the first cell is 0 1 7 0 7 6 in front and 42 43
        // 36 43 37 36 behind.
        for (auto corner = front.rbegin(); corner != front.rend(); ++corner)
            mesh.indices.push_back(*corner + kBack);
    }
    mesh.Finish();
}

void ClothRenderer::Submit(FramePlanner& planner) {
    // The wind may lift the sheet in any direction, so the box takes half the width plus the whole
    // length along every axis.
    const Vec3 reach(size.x / 2 + size.y);
    if (!planner.View().Sees(Bounds{-reach, reach}.Transformed(Object().WorldMatrix()))) return;
    BuildMesh();
    planner.Add(mesh, {}, {Object().WorldMatrix()});
}

void Cloth::OnCreate() {
    sheet = Object().Get<ClothRenderer>();
    // Seeding by position keeps neighbouring sheets from rippling in step.
    if (sheet) sheet->phase = Dice(0).For(Object().Position()).Unit() * 2 * kPi;
}

void Cloth::OnFrame() {
    if (!sheet) return;
    // PointAt works in the object's space, so the world's wind is turned into it.
    sheet->wind = inverse(Object().Rotation()) * WindZone::CurrentVelocity();
    const float rate = kCalmRippleRate + kRippleRatePerSpeed * length(sheet->wind);
    sheet->phase = std::fmod(sheet->phase + rate * Time::Delta(), 2 * kPi);
}

void Cloth::OnDisable() {
    if (sheet) sheet->wind = Vec3(0);
}

}  // namespace hm
