#include <array>

#include "platform/geometry/Model.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/plan/Occlusion.h"
#include "platform/scene/Template.h"
#include "support/GameTest.h"

namespace hm {
namespace {

/// Whether a ray from the point along `direction` meets a face of the model that looks back along it: seen
/// from anywhere out along the ray, that face is drawn in front of the point.
bool Covered(std::span<const Surface> surfaces, Vec3 from, Vec3 direction) {
    for (const Surface& surface : surfaces) {
        const Mesh& mesh = surface.mesh;
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const MeshVertex& a = mesh.vertices[mesh.indices[i]];
            const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
            const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
            const Vec3 ab = b.position - a.position, ac = c.position - a.position;
            const Vec3 across = cross(direction, ac);
            const float det = dot(ab, across);
            if (std::abs(det) < 1e-9f) continue;
            const Vec3 toFrom = from - a.position;
            const float u = dot(toFrom, across) / det;
            const Vec3 up = cross(toFrom, ab);
            const float v = dot(direction, up) / det;
            if (u < 0 || v < 0 || u + v > 1 || dot(ac, up) / det <= 0) continue;
            if (dot(a.Normal() + b.Normal() + c.Normal(), direction) > 0) return true;
        }
    }
    return false;
}

class SnowmanOccluders : public GameTest {};

// A snowman's occluders hide what lies behind them, so each must lie wholly inside the balls, face and bucket
// that it stands for, fine and coarse, whichever way it is looked at.
TEST_F(SnowmanOccluders, LieWhollyInsideTheSnowmenFineAndCoarse) {
    Launch();
    Enter();
    // Spread evenly over the sphere, and along no edge of the shapes, where a ray could slip between two
    // faces.
    std::vector<Vec3> directions;
    for (int i = 0; i < 48; ++i) {
        const float y = 1 - (float(i) + 0.5f) * 2 / 48, around = float(i) * 2.39996f + 0.1f;
        directions.push_back(Vec3(std::cos(around), 0, std::sin(around)) * std::sqrt(1 - y * y) +
                             Vec3(0, y, 0));
    }
    int occluders = 0;
    for (const char* name : {"Snowman", "Professor snowman"}) {
        SceneObject* snowman = Template::Find(name).Instantiate({0, -50, 0}, kNoRotation);
        ASSERT_NE(snowman, nullptr) << name;
        for (const MeshRenderer* renderer : snowman->GetAllInChildren<MeshRenderer>()) {
            for (const MeshRenderer::Occluder& occluder : renderer->occluders) {
                ++occluders;
                const Bounds box{occluder.center - occluder.size * 0.5f,
                                 occluder.center + occluder.size * 0.5f};
                for (const auto surfaces : {renderer->model->Surfaces(), renderer->model->CoarseSurfaces()}) {
                    std::vector<Vec3> points;
                    if (occluder.round) {
                        for (const Vec3 point : BallPoints(box, Mat4(1))) points.push_back(point);
                    } else {
                        for (const Vec3 point : PillarPoints(box, Mat4(1))) points.push_back(point);
                    }
                    for (const Vec3 point : points) {
                        for (const Vec3 direction : directions) {
                            EXPECT_TRUE(Covered(surfaces, point, direction))
                                << name << " " << renderer->Object().Name() << " at " << point.x << ", "
                                << point.y << ", " << point.z << " towards " << direction.x << ", "
                                << direction.y << ", " << direction.z;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(occluders, 14);
}

}  // namespace
}  // namespace hm
