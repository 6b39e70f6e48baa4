/*
 * Adds rectangles to a SpriteBatch and inspects the vertices and runs it gathered, first under a
 * clip rectangle and then across changes of picture and placement.
 */
#include "platform/render/SpriteBatch.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

TEST(SpriteBatch, ClippingCutsPositionsAndTextureTogether) {
    const Picture picture(2, 2);
    SpriteBatch batch;
    batch.SetClip(SpriteRect{{25, 0}, {200, 50}});
    batch.AddRect(&picture, {{0, 0}, {100, 100}}, kWhite);
    batch.AddRect(&picture, {{0, 60}, {100, 100}}, kWhite);

    // Only the first rectangle leaves its six vertices. Cut at x 25 of 100, it must start at u
    // 0.25; the second lies wholly below the clip.
    ASSERT_EQ(batch.Vertices().size(), 6u);
    for (const auto& vertex : batch.Vertices()) {
        EXPECT_GE(vertex.position.x, 25);
        EXPECT_LE(vertex.position.y, 50);
        EXPECT_NEAR(distance(vertex.uv, Vec2(vertex.position) / 100.0f), 0, 1e-5f);
    }
}

TEST(SpriteBatch, OnlyAnotherPictureOrPlaceStartsARun) {
    const Picture first(1, 1), second(1, 1);
    const SpriteRect rect{{0, 0}, {1, 1}};
    SpriteBatch batch;
    for (const Picture* picture :
         std::initializer_list<const Picture*>{nullptr, &first, nullptr, &first, &second}) {
        batch.AddRect(picture, rect, kWhite);
    }
    batch.PlaceInWorld(Mat4(1));
    batch.AddRect(&second, rect, kWhite);

    ASSERT_EQ(batch.Runs().size(), 3u);
    EXPECT_EQ(batch.Runs()[0].picture, &first);
    // Four rectangles of six vertices make 24: one without a picture joins the run, even ahead of
    // the run's first picture.
    EXPECT_EQ(batch.Runs()[0].count, 24u);
    EXPECT_TRUE(batch.Runs()[2].inWorld);
}

}  // namespace
}  // namespace hm
