#include "platform/geometry/Mesh.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace hm {
namespace {

/// A mesh of one triangle a piece, each piece's size written into its corners' x so that its triangles can
/// be told apart wherever they end up.
Mesh MeshOfPieces(const std::vector<float>& sizes) {
    Mesh mesh;
    for (const float size : sizes) {
        for (int corner = 0; corner < 3; ++corner) {
            mesh.indices.push_back(std::uint32_t(mesh.vertices.size()));
            mesh.vertices.push_back({.position = Vec3(size, float(corner), 0)});
        }
        mesh.EndPiece(size);
    }
    mesh.Finish();
    return mesh;
}

std::vector<float> SizesIn(const Mesh& mesh, IndexRange range) {
    std::vector<float> sizes;
    for (std::uint32_t i = range.first; i < range.first + range.count; i += 3)
        sizes.push_back(mesh.vertices[mesh.indices[i]].position.x);
    return sizes;
}

TEST(MeshTest, SmallPiecesAreDrawnFirstAndLeftOutFromTheStart) {
    const std::vector<float> sizes{2, 0.5f, 8, 0.5f, 1};
    const Mesh mesh = MeshOfPieces(sizes);

    // What stands on a floor is drawn before it, so that the floor's hidden pixels are not shaded.
    const std::vector<float> all = SizesIn(mesh, {0, std::uint32_t(mesh.indices.size())});
    EXPECT_TRUE(std::ranges::is_sorted(all)) << testing::PrintToString(all);
    EXPECT_EQ(all.size(), sizes.size());

    for (const float smallest : {0.0f, 0.5f, 0.6f, 1.0f, 1.5f, 8.0f, 9.0f}) {
        SCOPED_TRACE(smallest);
        const IndexRange range = mesh.DownTo(smallest);
        EXPECT_EQ(range.first + range.count, mesh.indices.size()) << "the drawn run reaches the end";
        std::vector<float> expected;
        std::ranges::copy_if(sizes, std::back_inserter(expected),
                             [&](float size) { return size >= smallest; });
        std::ranges::sort(expected);
        EXPECT_EQ(SizesIn(mesh, range), expected);
    }
}

}  // namespace
}  // namespace hm
