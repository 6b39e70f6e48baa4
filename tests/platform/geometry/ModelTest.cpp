#include "platform/geometry/Model.h"

#include "support/EngineTest.h"

namespace hm {
namespace {

using testing::HasSubstr;

class ModelTest : public EngineTest {
protected:
    const Model& Make(const std::string& recipe) {
        const std::string name = "M" + std::to_string(++made);
        AddData("model " + name + ": " + recipe);
        return *FindAsset<Model>(name);
    }

    int made = 0;
};

/// Right only for a closed surface whose faces all look outwards.
float Volume(const TriangleList& solid) {
    const Vec3 apex(3, 5, 7);
    float volume = 0;
    for (size_t i = 0; i < solid.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return solid.positions[solid.indices[i + k]] - apex; };
        volume += dot(corner(0), cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ModelTest, ShapesAreClosedAndFaceOutwardsEvenWhenMirrored) {
    const std::vector<std::pair<std::string, float>> cases{
        {"{box: [1, 2, 3]}", 6},
        {"{sphere: 2, sides: 64}", 4 * kPi / 3},
        {"{cylinder: [2, 3, 2], sides: 64}", 3 * kPi},
        {"{cone: [2, 3, 2], sides: 64}", kPi},
        {"{prism: [2, 1, 4]}", 4},
        {"{outline: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2}", 6},
        {"{tube: [[0, 0, 0], [0, 0, 1], [0, 0, 3]], radius: 1, sides: 64}", 3 * kPi},
        // Odd sides leave a triangle over where a flat end is filled with quads.
        {"{cylinder: [2, 3, 2], sides: 5}", 7.5f * std::sin(radians(72.0f))},
        {"{tube: [[0, 0, 0], [0, 0, 1], [0, 0, 3]], radius: 1, sides: 3}", 2.25f * std::sqrt(3.0f)},
        {"{tube: [[0, 0, 0], [0, 0, 3]], radius: [1, 0], sides: 64}", kPi},
        {"{wall: [6, 3, 0.5], openings: [[-2, 0, 1, 2], [1, 1, 2, 1]]}", 7},
        {"{box: 1, at: [2, 0, 1], mirror: xz}", 4},
        {"{parts: [{box: 1, repeat: {count: 3, step: 2}}, {box: 9, solid: false}, {box: 2, visible: false}]}",
         11},
    };
    for (const auto& [recipe, volume] : cases) {
        const Model& model = Make(recipe);
        EXPECT_NEAR(Volume(model.Solid()), volume, 0.03f) << recipe;

        for (const Mesh* mesh : {&model.Surfaces()[0].mesh, &model.CoarseSurfaces()[0].mesh}) {
            for (size_t i = 0; i < mesh->indices.size(); i += 3) {
                const auto corner = [&](size_t k) { return mesh->vertices[mesh->indices[i + k]]; };
                const Vec3 front =
                    cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
                ASSERT_GT(dot(normalize(front), corner(0).Normal()), 0.95f) << recipe;
            }
        }
    }
}

// The faces that hide what is behind them are those of walls and boxes that are drawn, where they are drawn
// and looking the way that they do: a wall's cut-out openings are left out of them and its cuts do not split
// them; a side that is omitted, and any part hidden, roughened or bent by the wind, gives none; a mirror
// keeps them looking outwards.
TEST_F(ModelTest, HidingFacesAreTheDrawnFlatFacesOfWallsAndBoxes) {
    struct Case {
        const char* recipe;
        float towards, away, across;  ///< Their area looking along -z, along +z, and any other way.
        std::size_t most;             ///< How many there may be at most.
    };
    for (const auto& [recipe, towards, away, across, most] : {
             Case{"{wall: [6, 3, 0.5], openings: [[-2, 0, 1, 2], [1, 1, 2, 1], [0, 0, 0, 0.5]]}", 14, 14, 0,
                  12},
             {"{wall: [6, 3, 0.5], openings: [[0, 0, 0, 0.5], [0, 0, 0, 1.5], [-1, 0, 0, 0]]}", 18, 18, 0, 2},
             {"{wall: [6, 3, 0.5], omit: [back]}", 18, 0, 0, 1},
             {"{wall: [2, 2, 0.2], omit: [back], at: [0, 0, 1], mirror: z}", 4, 4, 0, 2},
             {"{box: [1, 2, 3], omit: [top]}", 2, 2, 2 * 6 + 3, 5},
             {"{box: 1, at: [2, 0, 1], mirror: xz}", 4, 4, 16, 24},
             {"{parts: [{box: 1, visible: false}, {box: 1, rough: 0.01}, {box: 1, sway: 1}, {sphere: 1}]}", 0,
              0, 0, 0},
         }) {
        const Model& model = Make(recipe);
        float seen[3] = {0, 0, 0};
        for (const HidingFace& face : model.HidingFaces()) {
            const auto& c = face.corners;
            const Vec3 outwards = cross(c[2] - c[0], c[3] - c[1]);
            const float area = length(outwards) / 2;
            const Vec3 look = normalize(outwards);
            seen[look.z < -0.99f ? 0 : look.z > 0.99f ? 1 : 2] += area;
            // It lies on a drawn triangle that looks the same way.
            const Vec3 middle = (c[0] + c[1] + c[2] + c[3]) / 4.0f;
            const Mesh& mesh = model.Surfaces()[0].mesh;
            bool onOne = false;
            for (std::size_t i = 0; i + 2 < mesh.indices.size() && !onOne; i += 3) {
                const Vec3 a = mesh.vertices[mesh.indices[i]].position,
                           b = mesh.vertices[mesh.indices[i + 1]].position,
                           d = mesh.vertices[mesh.indices[i + 2]].position;
                const Vec3 facing = cross(b - a, d - a);
                onOne = dot(normalize(facing), look) > 0.99f && std::abs(dot(middle - a, look)) < 1e-3f;
            }
            EXPECT_TRUE(onOne) << recipe << " at " << middle.x << ", " << middle.y << ", " << middle.z;
        }
        EXPECT_NEAR(seen[0], towards, 1e-3f) << recipe;
        EXPECT_NEAR(seen[1], away, 1e-3f) << recipe;
        EXPECT_NEAR(seen[2], across, 1e-3f) << recipe;
        EXPECT_LE(model.HidingFaces().size(), most) << recipe;
    }
}

// A flat end takes two triangles fewer than its sides; a pointed one, such as a sphere's pole or a cone's
// tip, takes as many.
TEST_F(ModelTest, FlatEndsTakeTwoTrianglesFewerThanTheirSides) {
    const std::vector<std::pair<std::string, std::size_t>> cases{
        {"{cylinder: 1, sides: 8}", 8 * 2 + 6 * 2},
        {"{cone: 1, sides: 5}", 5 + 3},
        {"{sphere: 1, sides: 8}", 64},
        {"{tube: [[0, 0, 0], [0, 1, 0], [1, 1, 0]], sides: 3}", 2 * 3 * 2 + 1 * 2},
        {"{lathe: [[0, 0], [1, 0], [1, 1], [0, 2]], sides: 4}", 2 + 4 * 2 + 4},
        {"{tube: [[0, 0, 0], [0, 1, 0]], radius: [0.1, 0], sides: 3}", 3 + 1},
    };
    for (const auto& [recipe, triangles] : cases) {
        const Model& model = Make(recipe);
        ASSERT_EQ(model.Surfaces().size(), 1u) << recipe;
        EXPECT_EQ(model.Surfaces()[0].mesh.indices.size() / 3, triangles) << recipe;
    }
}

// Whether an end is filled flat or as a fan, the faces after it are shaded the same.
TEST_F(ModelTest, AFlatEndLeavesTheShadesOfTheOtherFacesAsTheyWere) {
    const auto sides = [&](const std::string& bottom) {
        const Model& model =
            Make("{lathe: [" + bottom + ", [1, 0], [1, 1], [0, 1]], sides: 6, vary: 0.4, shade: 0}");
        std::vector<std::pair<std::tuple<float, float, float>, Pixel>> shades;
        for (const MeshVertex& vertex : model.Surfaces()[0].mesh.vertices) {
            if (std::abs(vertex.Normal().y) < 0.5f)
                shades.push_back({{vertex.position.x, vertex.position.y, vertex.position.z}, vertex.color});
        }
        std::ranges::sort(shades, {}, [](const auto& shade) { return shade.first; });
        return shades;
    };
    const auto flat = sides("[0, 0]"), pointed = sides("[0, -0.01]");
    ASSERT_EQ(flat.size(), 24u);
    EXPECT_EQ(flat, pointed);
}

TEST_F(ModelTest, TheCoarseModelHasFewerSidesToItsRoundsAndTheSameSurfaces) {
    AddData("material Dull: {}\nmaterial Chalk: {}");
    const Model& model = Make(
        "{parts: [{box: 1, material: Dull}, {sphere: 2, sides: 12, material: Chalk}, {tube: [[0, 0, 0], [0, "
        "1, "
        "0]], sides: 3, material: Dull}, {cone: [1, 1, 1], sides: 9, omit: [bottom]}]}");
    const auto fine = model.Surfaces(), coarse = model.CoarseSurfaces();
    ASSERT_EQ(coarse.size(), fine.size());
    const auto triangles = [](const Surface& surface) { return surface.mesh.indices.size() / 3; };
    // The box and the three-sided tube are as coarse as they can be; the sphere and the cone lose sides.
    EXPECT_EQ(coarse[0].material, fine[0].material);
    EXPECT_EQ(triangles(coarse[0]), triangles(fine[0]));
    EXPECT_LT(triangles(coarse[1]), triangles(fine[1]) / 2);
    EXPECT_GT(triangles(coarse[1]), 0u);
    // What is left out of the fine cone is left out of the coarse one too.
    ASSERT_EQ(coarse.size(), 3u);
    EXPECT_LT(triangles(coarse[2]), triangles(fine[2]));
    for (const MeshVertex& vertex : coarse[2].mesh.vertices) ASSERT_GT(vertex.Normal().y, -0.9f);
    EXPECT_NEAR(coarse[1].mesh.Extent().Extents().x, fine[1].mesh.Extent().Extents().x, 0.15f);
}

// From afar a tube that narrows to a sliver, as a twig or a claw does, ends in a point; one that narrows less
// keeps its end.
TEST_F(ModelTest, ACoarseTubeComesToAPointWhereItNarrowsToASliver) {
    const auto triangles = [](std::span<const Surface> surfaces) {
        return surfaces[0].mesh.indices.size() / 3;
    };
    const Model& claw = Make("{tube: [[0, 0, 0], [0, 1, 0], [0, 2, 0.5]], radius: [0.1, 0.01], sides: 3}");
    EXPECT_EQ(triangles(claw.Surfaces()), 2 * 3 * 2 + 2u);
    EXPECT_EQ(triangles(claw.CoarseSurfaces()), 3 * 2 + 3 + 1u);
    for (const MeshVertex& vertex : claw.CoarseSurfaces()[0].mesh.vertices) {
        if (vertex.position.y > 1.5f) {
            EXPECT_EQ(vertex.position, Vec3(0, 2, 0.5f));
        }
    }
    const Model& stick = Make("{tube: [[0, 0, 0], [0, 2, 0]], radius: [0.1, 0.04], sides: 3}");
    EXPECT_EQ(triangles(stick.CoarseSurfaces()), triangles(stick.Surfaces()));
}

TEST_F(ModelTest, AUseRecoloursANestedModelButNotItsSnow) {
    AddData("model Shed: {colors: {walls: '#0000ff'}, box: 1, color: walls, shade: 0, snow: 30}");
    const Model& model = Make("{model: Shed, colors: {walls: '#ff0000'}, tint: '#808080'}");
    for (const MeshVertex& vertex : model.Surfaces()[0].mesh.vertices) {
        EXPECT_EQ(vertex.color,
                  (vertex.Normal().y > 0.5f ? Pixel{255, 255, 255, 255} : Pixel{128, 0, 0, 255}));
    }
}

TEST_F(ModelTest, ScatteredCopiesStandOnTheGroundAndKeepOutOfAvoidedAreas) {
    AddData(
        "model Slope: {at: [0, 1, 0], heightField: {size: 40, areas: [{at: [20, 0], size: 40, blend: 0, "
        "height: 4}]}}");
    const Model& model = Make(
        "{box: 0.002, on: 0, ground: Slope, scatter: {count: 50, area: 30, avoid: [{size: [6, 40], blend: "
        "0}]}}");

    ASSERT_EQ(model.Solid().positions.size(), 50u * 8);
    for (const Vec3& point : model.Solid().positions) {
        EXPECT_GT(std::abs(point.x), 2.9f);
        EXPECT_NEAR(point.y, point.x > 0 ? 5 : 1, 0.01f);
    }
}

TEST_F(ModelTest, MistakesAreReportedAndNeverFatal) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{parts: [{model: M1}]}", "does not hold itself"},
        {"{box: 1, sphere: 1}", "at most one shape"},
        {"{box: 1, color: mauve}", "unknown color 'mauve'"},
        {"{box: 1, material: Velvet}", "unknown material 'Velvet'"},
        {"{tube: [[0, 0, 0]]}", "two in a lathe or tube"},
        {"{cone: 1, sides: 0}", "from 3 sides"},
        {"{box: 1, places: [[1]]}", "[x, y, z]"},
        {"{heightField: {size: 9000, cell: 0.1}}", "cells"},
    };
    for (const auto& [recipe, message] : cases) {
        Make(recipe).Surfaces();
        EXPECT_THAT(DataProblems(), testing::Contains(HasSubstr(message))) << recipe;
    }
}

}  // namespace
}  // namespace hm
