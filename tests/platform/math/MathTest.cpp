/*
 * Pins down the direction and order of Euler turns, and their conversion to rotations and back.
 */
#include "platform/math/Math.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

TEST(Math, TurnsAreLeftHandedAndApplyZThenXThenY) {
    EXPECT_LT(distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
    EXPECT_LT(distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f);
    // Z takes right to up, X takes up to forward, and Y takes forward back to right.
    EXPECT_LT(distance(FromEuler({90, 90, 90}) * kRight, kRight), 1e-5f);
}

TEST(Math, EulerAnglesAndLookRotationsSurviveTheRoundTrip) {
    for (const Vec3 angles : {Vec3(10, 20, 30), Vec3(-80, 170, -100), Vec3(90, 45, 0), Vec3(-90, 10, 20)}) {
        const Quat rotation = FromEuler(angles);
        // At an X of 90 or -90 several angle triples describe one rotation, so rotations are
        // compared and not angles.
        EXPECT_LT(AngleBetween(FromEuler(ToEuler(rotation)), rotation), 0.05f);
        EXPECT_LT(AngleBetween(LookRotation(rotation * kForward) * kForward, rotation * kForward), 0.05f);
    }
}

}  // namespace
}  // namespace hm
