/*
 * Draws small scenes through the GLES device and checks the pixels it reads back. A test loads a
 * scene from text, then either lets the Renderer draw it whole, or takes the Renderer's FramePlan,
 * changes a copy and gives that to the device's Show, which allows two ways of drawing the same
 * view to be compared. Colours are checked against thresholds or tolerances rather than exact
 * values, apart from the overlay's own pixel, and many tests also check that something bright was
 * drawn, so that two black pictures cannot pass as equal.
 */
#include <tuple>
#include "backends/sdl/SdlWindow.h"

#include "platform/render/Light.h"
#include "platform/render/Quality.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "support/EngineTest.h"

namespace hm {
namespace {

// Gives each test a fresh engine and a window of its own, as GoogleTest builds a new fixture for
// every test. The picture is small and square, so the centre pixel is at 32, 32 and the view is as
// wide as it is high.
class GlesDeviceTest : public EngineTest {
protected:
    static constexpr int kSide = 64;

    // Draws a whole new frame on every call, so two calls in a row show the scene as it is at each
    // of them, and whatever lasts for one frame only is gone in the second. Rows count from the
    // top of the picture.
    Pixel Drawn(int x = kSide / 2, int y = kSide / 2) {
        Use<Screen>().width = Use<Screen>().height = kSide;
        Use<Renderer>().Draw(window.Device());
        return window.Device().ReadPixels(kSide, kSide).At(x, y);
    }

    SdlWindow window{{"test", kSide, kSide, true}};
};

TEST_F(GlesDeviceTest, LampsAndTheMoonLightOnlyTheirOwnSideOfAWall) {
    // The ambient light is black both outdoors and in the volume, so what shows on a wall comes
    // from the lamps and the moon. Both lamps have a range of 20 and stand within a metre of the
    // front wall, so distance alone would not keep their light from the other side.
    LoadScene(R"(
        scene Test:
          - name: Eye
            Camera: {}
            Atmosphere: {ambientEquatorColor: "#000000", fogStart: 30}
          - {name: Moon, rotation: [0, 45, 0], Light: {kind: Sun, color: "#0000ff"}}
          - name: House
            CombineOnStart: {}
            IndoorVolume: {center: [0, 0, 3], size: 6, ambientColor: "#000000"}
            children:
              - {name: Walls, MeshRenderer: {model: {box: [6, 6, 0.2], places: [[0, 0, 0], [0, 0, 6]]}}}
              - {name: Outside, position: [0, 0, -0.5], Light: {color: "#ff0000", range: 20}}
              - {name: Inside, position: [0, 0, 0.2], Light: {color: "#00ff00", range: 20}}
    )");
    Step();
    // Reduces the centre pixel to which of red, green and blue are there at all, which names the
    // lights that reach the wall: red for the outer lamp, green for the inner one, blue for the
    // moon.
    const auto shining = [&] {
        const Pixel pixel = Drawn();
        return std::array{pixel.r > 20, pixel.g > 20, pixel.b > 20};
    };

    // From here the eye sees the outer face of the front wall, lit by the outer lamp and the moon.
    Object("Eye").SetPosition({0, 0, -3});
    EXPECT_EQ(shining(), (std::array{true, false, true}));
    // Now the eye is inside and looks at the far wall. The moon shines towards that wall as well,
    // so blue would appear here if the house did not keep it out.
    Object("Eye").SetPosition({0, 0, 3});
    EXPECT_EQ(shining(), (std::array{false, true, false}));
}

TEST_F(GlesDeviceTest, CopiesOfOneMeshAreDrawnAtOnceEachInItsOwnPlaceAndTurn) {
    // A red block with a green knob on its right. The sun shines from behind the eye, onto the faces that
    // look at it.
    LoadScene(R"(
        model Knobbed: {parts: [{box: 1, color: "#ff0000"}, {box: 0.5, at: [0.7, 0, 0], color: "#00ff00"}]}
        scene Test:
          - {name: Eye, Camera: {fieldOfView: 60}, Atmosphere: {fogStart: 30}}
          - {name: Sun, Light: {kind: Sun, color: "#ffffff"}}
          - {name: Left, position: [-1.3, 0, 5], MeshRenderer: {model: Knobbed}}
          - {name: Right, position: [1.3, 0, 5], rotation: [0, 180, 0], MeshRenderer: {model: Knobbed}}
          - {name: Low, position: [0, -1.5, 5], scale: [-1, 1, 1], MeshRenderer: {model: Knobbed}}
    )");
    Use<Screen>().width = Use<Screen>().height = kSide;
    Use<Renderer>().Draw(window.Device());
    const Picture drawn = window.Device().ReadPixels(kSide, kSide);
    // Finds the pixel that shows a place in the world. Dividing by w gives -1 to 1, which becomes
    // 0 to 1 and then 0 to 64; the row is flipped because clip space points up while picture rows
    // run down. A place in the middle of the view lands in column 32, row 31.
    const auto at = [&](Vec3 place) {
        const Vec4 clip = Use<Renderer>().Plan().worldToClip * Vec4(place, 1);
        const Vec2 cell = (Vec2(clip) / clip.w * 0.5f + 0.5f) * float(kSide);
        return drawn.At(int(cell.x), kSide - 1 - int(cell.y));
    };
    // Both turned copies and the unmirrored one go in one draw, beside the sky and the mirrored copy.
    EXPECT_EQ(Use<Renderer>().LastCost().drawCalls, 3);
    // Each block is where it stands, lit alike on the face that looks at the sun, with its knob on its own
    // right: the turned block's on the left as seen, as is the mirrored one's.
    const Pixel left = at({-1.3f, 0, 4.5f}), right = at({1.3f, 0, 4.5f}), low = at({0, -1.5f, 4.5f});
    for (const Pixel& block : {left, right, low}) {
        EXPECT_GT(block.r, 60);
        EXPECT_LT(block.g, 30);
    }
    // The right block shows its back, turned towards the eye. If its normals were not turned along
    // with it, that face would be lit as one looking away from the sun.
    EXPECT_NEAR(left.r, right.r, 3);
    // The knob sits 0.7 to the side of its block and reaches 0.25 towards the eye, hence the depth
    // of 4.75. The left block has it at -1.3 + 0.7 = -0.6, the turned one at 1.3 - 0.7 = 0.6, and
    // the mirrored one at -0.7. The first two points are a little off the knob's centre but still
    // on it.
    EXPECT_GT(at({-0.55f, 0, 4.75f}).g, 30);
    EXPECT_GT(at({0.55f, 0, 4.75f}).g, 30);
    EXPECT_GT(at({-0.7f, -1.5f, 4.75f}).g, 30);
}

// A copy stretched along one axis, or mirrored, turns its normals as its surfaces turn: a panel set at 45
// degrees and stretched twice across stands at 26.6 degrees to the view, and takes the sun from behind the
// eye as a plain panel turned that way does.
TEST_F(GlesDeviceTest, ACopyThatIsStretchedOrMirroredIsLitAsItsSurfacesFace) {
    // The angle of the Turned panel follows from the stretch: at 45 degrees the panel goes as far
    // back as across, and twice the width halves that slope, so the angle is the arctangent of
    // 1/2, or 26.565 degrees.
    LoadScene(R"(
        model Panel: {parts: [{box: [1.2, 1.2, 0.05], rotate: [0, 45, 0], color: "#808080"}]}
        model Turned: {parts: [{box: [1.2, 1.2, 0.05], rotate: [0, 26.565, 0], color: "#808080"}]}
        scene Test:
          - {name: Eye, Camera: {fieldOfView: 60}, Atmosphere: {fogStart: 30}}
          - {name: Sun, Light: {kind: Sun, color: "#a0a0a0"}}
          - {name: Stretched, position: [-1.5, 1, 6], scale: [2, 1, 1], MeshRenderer: {model: Panel}}
          - {name: Mirrored, position: [1.5, 1, 6], scale: [-2, 1, 1], MeshRenderer: {model: Panel}}
          - {name: Plain, position: [0, -1, 6], MeshRenderer: {model: Turned}}
          - {name: Square, position: [-1.5, -1, 6], MeshRenderer: {model: Panel}}
    )");
    Use<Screen>().width = Use<Screen>().height = kSide;
    Use<Renderer>().Draw(window.Device());
    const Picture drawn = window.Device().ReadPixels(kSide, kSide);
    // The panels and the sun are grey, so the red channel at an object's centre stands for its
    // brightness.
    const auto at = [&](const char* name) {
        const Vec4 clip = Use<Renderer>().Plan().worldToClip * Vec4(Object(name).Position(), 1);
        const Vec2 cell = (Vec2(clip) / clip.w * 0.5f + 0.5f) * float(kSide);
        return int(drawn.At(int(cell.x), kSide - 1 - int(cell.y)).r);
    };
    const int plain = at("Plain");
    EXPECT_NEAR(at("Stretched"), plain, 3);
    EXPECT_NEAR(at("Mirrored"), plain, 3);
    // The panel at 45 degrees, unstretched, takes less of the sun.
    EXPECT_LT(at("Square"), plain - 10);
}

TEST_F(GlesDeviceTest, TheForegroundCoversANearerWallAndTheOverlayCoversBoth) {
    LoadScene(R"(
        material Flat: {lit: false}
        scene Test:
          - {name: Wall, position: [0, 0, 0.3], MeshRenderer: {model: {panel: 2, material: Flat, color: "#ff0000"}}}
          - name: Eye
            Camera: {}
            Foreground: {}
            children: [{name: Axe, position: [0, 0, 1], MeshRenderer: {model: {box: 0.2, material: Flat, color: "#00ff00"}}}]
    )");
    // The axe is 1 away and the wall only 0.3, so by depth alone the wall would hide it. Green in
    // the middle means that the foreground was drawn over the nearer wall.
    EXPECT_GT(Drawn().g, 200);

    // One blue pixel stretched over 40 by 40, which takes in the centre of the screen at 32, 32.
    Picture picture(1, 1, {0, 0, 255, 255});
    Use<Screen>().overlay.AddRect(&picture, {{0, 0}, {40, 40}}, kWhite);
    EXPECT_GT(Drawn().b, 200);
    // Changes the pixels of a picture that has already been drawn. The device has to notice this,
    // as the picture is still the same object; a texture kept from the last frame would show blue.
    picture.Edit()[0] = {0, 255, 0, 255};
    Use<Screen>().overlay.AddRect(&picture, {{0, 0}, {8, 8}}, kWhite);
    EXPECT_GT(Drawn(2, 2).g, 200);
    // The overlay lasts for one frame: the call above drew the green square, and this one, with
    // nothing added since, shows the red wall again. The square itself has no red in it.
    EXPECT_GT(Drawn(2, 2).r, 200);
}

TEST_F(GlesDeviceTest, ARoofShadesTheGroundOnlyWhileShadowsAreOn) {
    // The eye looks straight down from a height of 2, so the roof at 4 is above it and out of
    // view. Seen from the ground at the centre, the sun stands 60 degrees high towards negative z,
    // and a ray to it reaches the height of 4 at z = -4 / tan 60 = -2.3, where the roof is. The
    // roof's shadow therefore falls on the centre pixel.
    LoadScene(R"(
        scene Test:
          - {name: Eye, position: [0, 2, 0], rotation: [90, 0, 0], Camera: {}}
          - {name: Sun, rotation: [60, 0, 0], Light: {kind: Sun, color: "#ffffff", intensity: 0.6}}
          - {name: Ground, MeshRenderer: {model: {disc: 20}}}
          - {name: Roof, position: [0, 4, -2.3], MeshRenderer: {model: {box: [1, 0.2, 1]}}}
    )");
    const int sunny = Drawn().r;
    Get<Light>("Sun").shadows = Light::Shadows::Hard;

    EXPECT_LT(Drawn().r, sunny - 100);
    // The corner of the picture lies outside the roof's shadow and must keep its brightness, so
    // turning shadows on may not darken the ground as a whole.
    EXPECT_NEAR(Drawn(2, 2).r, sunny, 4);
}

TEST_F(GlesDeviceTest, ALampsHaloShowsFromAfarButDoesNotFillTheViewCloseBy) {
    LoadScene(R"(
        scene Test:
          - {name: Eye, Camera: {fieldOfView: 60}, Atmosphere: {fogStart: 30}}
          - {name: Fire, position: [0, 0, 5], Light: {color: "#ff9448", range: 1, intensity: 1.5, halo: 1.8}}
    )");
    // Returns how much red the lamp adds to one pixel, as the difference between a frame with it
    // and one without, which takes the sky out of the result. Each call leaves the lamp off, so
    // the next has to turn it on first.
    const auto glow = [&](Vec3 eye, int x, int y) {
        Object("Eye").SetPosition(eye);
        // Nothing else is there for the lamp to light.
        Get<Light>("Fire").SetEnabled(true);
        const Pixel with = Drawn(x, y);
        Get<Light>("Fire").SetEnabled(false);
        const Pixel without = Drawn(x, y);
        return with.r - without.r;
    };
    EXPECT_GT(glow({0, 0, 0}, kSide / 2, kSide / 2), 40) << "from 5 m";
    // The lamp is at z = 5, so these places are 1.4, 1.1 and 0.8 away from it. A pixel well off
    // the centre is checked too, because a halo this close could cover the whole view.
    for (const float near : {3.6f, 3.9f, 4.2f}) {
        SCOPED_TRACE(near);
        EXPECT_LT(glow({0, 0, near}, kSide / 2, kSide / 2), 6);
        EXPECT_LT(glow({0, 0, near}, kSide / 6, kSide / 6), 6);
    }
}

TEST_F(GlesDeviceTest, AFineSurfaceLooksTheSameWithItsLampsAndFogWorkedOutAtTheCornersAsAtEachPixel) {
    LoadScene(R"(
        scene Test:
          - {name: Eye, Camera: {fieldOfView: 40}, Atmosphere: {fogStart: 1, fogEnd: 12}}
          - {name: Warm, position: [-2.8, 1.5, 2], Light: {color: "#ff9040", range: 6, intensity: 2}}
          - {name: Cold, position: [2.8, -1.5, 2.5], Light: {color: "#4080ff", range: 5, intensity: 2}}
          - {name: Ball, position: [0, 0, 4], MeshRenderer: {model: {sphere: 2.4, sides: 24}}}
    )");
    Use<Screen>().width = Use<Screen>().height = kSide;
    const FramePlan& planned = Use<Renderer>().Plan();
    // These conditions make the comparison mean something: one draw, lit by both lamps, that the
    // planner itself chose to work out at the corners. If a change to the planner's limits breaks
    // them, the ball needs other dimensions, not the check a wider tolerance.
    ASSERT_EQ(planned.opaque.size(), 1u);
    const Draw atCorners = *planned.opaque[0];
    ASSERT_EQ(atCorners.lightCount, 2);
    ASSERT_TRUE(atCorners.atCorners);

    // Shows the planned frame with its one opaque draw replaced. The plan holds only a pointer to
    // the draw, so the draw has to live until Show returns.
    const auto drawn = [&](const Draw& draw) {
        FramePlan plan = Use<Renderer>().Plan();
        plan.opaque = {&draw};
        window.Device().Show(plan);
        return window.Device().ReadPixels(kSide, kSide);
    };
    Draw atPixels = atCorners;
    // Both settings have to be cleared: the flag covers the fog as well as the lamps, while the
    // count covers lamps alone.
    atPixels.atCorners = false;
    atPixels.cornerLights = 0;
    const Picture pixels = drawn(atPixels);
    // Also with only the last lamp, or only the lamps and not the fog, worked out at the corners.
    Draw oneAtCorners = atPixels, lampsAtCorners = atPixels;
    oneAtCorners.cornerLights = 1;
    lampsAtCorners.cornerLights = 2;
    for (const Draw* draw : std::array<const Draw*, 3>{&atCorners, &oneAtCorners, &lampsAtCorners}) {
        SCOPED_TRACE(draw->atCorners ? 2 : draw->cornerLights);
        const Picture corners = drawn(*draw);
        int brightest = 0;
        // Samples the centre of each block of 8 by 8 pixels, 64 places in all. Values blended
        // between corners differ slightly from those worked out at each pixel, hence the tolerance
        // of 8.
        for (int y = 4; y < kSide; y += 8) {
            for (int x = 4; x < kSide; x += 8) {
                const Pixel a = corners.At(x, y), b = pixels.At(x, y);
                brightest = std::max({brightest, int(b.r), int(b.b)});
                for (const auto& [one, other] : {std::pair{a.r, b.r}, {a.g, b.g}, {a.b, b.b}})
                    EXPECT_NEAR(one, other, 8) << x << "," << y;
            }
        }
        EXPECT_GT(brightest, 100) << "the lamps light the ball";
    }
}

TEST_F(GlesDeviceTest, ACardDrawnLargerThanItsTextureLooksTheSameWithoutItsSmallerCopies) {
    // The flame's 64 texels are spread over some 90 pixels each way.
    LoadScene(R"(
        material Flat: {lit: false}
        material Glow: {blend: Additive, texture: Flame, lit: false}
        scene Test:
          - {name: Eye, Camera: {fieldOfView: 40}, Atmosphere: {fogStart: 30}}
          - {name: Wall, position: [0, 0, 7], MeshRenderer: {model: {panel: 12, material: Flat, color: "#3060a0"}}}
          - {name: Flame, position: [0, 0, 4], MeshRenderer: {model: {panel: 4, material: Glow, color: "#ffa040"}}}
    )");
    Use<Screen>().width = Use<Screen>().height = kSide;
    const FramePlan& planned = Use<Renderer>().Plan();
    // At a distance of 4 a view of 40 degrees is 2 * 4 * tan 20 = 2.9 high, so the card of 4
    // covers about 4 / 2.9 * 64 = 88 pixels and reaches past the screen on every side.
    ASSERT_EQ(planned.blended.size(), 1u);
    // Draws the same card with the flag set or cleared and everything else equal. The card is a
    // copy on the stack that the plan points to, so it must not go before Show has returned.
    const auto drawn = [&](bool magnified) {
        Draw card = *planned.blended[0];
        card.magnified = magnified;
        FramePlan plan = Use<Renderer>().Plan();
        plan.blended = {&card};
        window.Device().Show(plan);
        return window.Device().ReadPixels(kSide, kSide);
    };
    const Picture copies = drawn(false), own = drawn(true);
    int brightest = 0;
    // Compares every pixel, with a tolerance of one step for rounding. ASSERT ends the test at the
    // first difference, where EXPECT could report thousands.
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Pixel a = own.At(x, y), b = copies.At(x, y);
            brightest = std::max(brightest, int(b.r));
            for (const auto& [one, other] : {std::pair{a.r, b.r}, {a.g, b.g}, {a.b, b.b}})
                ASSERT_NEAR(one, other, 1) << x << "," << y;
        }
    }
    EXPECT_GT(brightest, 150) << "the flame shows";
}

TEST_F(GlesDeviceTest, EachOfAsManyLampsAsADrawTakesLightsItsOwnSideAtEveryPixelAsAtTheCorners) {
    LoadScene(R"(
        scene Test:
          - {name: Eye, Camera: {fieldOfView: 40}, Atmosphere: {fogStart: 30}}
          - {name: Red, position: [-2.5, 0, 3], Light: {color: "#ff0000", range: 4}}
          - {name: Green, position: [2.5, 0, 3], Light: {color: "#00ff00", range: 4}}
          - {name: Blue, position: [0, 2.5, 3], Light: {color: "#0000ff", range: 4}}
          - {name: Yellow, position: [0, -2.5, 3], Light: {color: "#ffff00", range: 4}}
          - {name: Cyan, position: [-1.8, 1.8, 2.5], Light: {color: "#00ffff", range: 3}}
          - {name: Pink, position: [1.8, -1.8, 2.5], Light: {color: "#ff00ff", range: 3}}
          - {name: Ball, position: [0, 0, 4], MeshRenderer: {model: {sphere: 2.4, sides: 24}}}
    )");
    Use<Screen>().width = Use<Screen>().height = kSide;
    const FramePlan& planned = Use<Renderer>().Plan();
    ASSERT_EQ(planned.opaque.size(), 1u);
    // The scene has to hold exactly as many lamps near the ball as one draw takes. If that limit
    // changes, lamps must be added or removed here, or the case of a full draw is no longer
    // tested.
    ASSERT_EQ(planned.opaque[0]->lightCount, kMaxLightsPerDraw);
    const auto drawn = [&](int cornerLights) {
        Draw draw = *planned.opaque[0];
        draw.atCorners = false;
        draw.cornerLights = cornerLights;
        FramePlan plan = Use<Renderer>().Plan();
        plan.opaque = {&draw};
        window.Device().Show(plan);
        return window.Device().ReadPixels(kSide, kSide);
    };
    // Every lamp at the corners, against some or all of them at every pixel, the first ones first.
    const Picture corners = drawn(kMaxLightsPerDraw);
    // Keeps the highest value of each channel separately, so the smallest of the three tells
    // whether every colour reached the ball somewhere.
    std::array<int, 3> brightest{};
    for (const Pixel& pixel : corners.Pixels())
        brightest = {std::max(brightest[0], int(pixel.r)), std::max(brightest[1], int(pixel.g)),
                     std::max(brightest[2], int(pixel.b))};
    EXPECT_GT(std::ranges::min(brightest), 150) << "the lamps light the ball in every colour";
    // Moves the split through the list of lamps: at 0 every lamp is worked out at each pixel, at 1
    // all but the last, and so on. A lamp that was skipped or counted twice at the split would
    // change the side of the ball it lights.
    for (int cornerLights = 0; cornerLights < kMaxLightsPerDraw; ++cornerLights) {
        SCOPED_TRACE(cornerLights);
        const Picture pixels = drawn(cornerLights);
        for (int y = 4; y < kSide; y += 8) {
            for (int x = 4; x < kSide; x += 8) {
                const Pixel a = corners.At(x, y), b = pixels.At(x, y);
                for (const auto& [one, other] : {std::pair{a.r, b.r}, {a.g, b.g}, {a.b, b.b}})
                    ASSERT_NEAR(one, other, 8) << x << "," << y;
            }
        }
    }
}

TEST_F(GlesDeviceTest, TheSkyIsLightestTowardsTheMoonAndDarkestOverhead) {
    // The moon is turned by 180 degrees and so shines towards negative z, which puts it ahead of
    // an eye that looks along positive z. The narrow view keeps the centre pixel close to the
    // direction asked for.
    LoadScene(R"(
        scene Test:
          - {name: Eye, Camera: {fieldOfView: 20}, Atmosphere: {moonHaze: 1, zenithShade: 0.2}}
          - {name: Moon, rotation: [0, 180, 0], Light: {kind: Sun}}
    )");
    const auto sky = [&](Vec3 angles) {
        Object("Eye").SetLocalEuler(angles);
        const Pixel pixel = Drawn();
        return pixel.r + pixel.g + pixel.b;
    };
    // The last two directions share the heading of 90 degrees, so they differ in height alone. A
    // pitch of -80 looks up, almost to the zenith.
    const int moonward = sky({0, 0, 0}), away = sky({0, 90, 0}), overhead = sky({-80, 90, 0});
    EXPECT_GT(moonward, away * 3 / 2);
    EXPECT_LT(overhead, away / 2);
    // Overhead the sky is dark but not black.
    EXPECT_GT(overhead, 0);
}

TEST_F(GlesDeviceTest, AWorldDrawnWithFewerPixelsIsStretchedOverTheScreenUnderASharpOverlay) {
    // At a distance of 1 a view of 90 degrees reaches from -1 to 1. The panels are 2 wide with
    // centres at -1 and 1, so they meet in the middle of the screen and extend past its edges.
    LoadScene(R"(
        material Flat: {lit: false}
        scene Test:
          - {name: Eye, Camera: {fieldOfView: 90}}
          - {name: Left, position: [-1, 0, 1], MeshRenderer: {model: {panel: 2, material: Flat, color: "#ff0000"}}}
          - {name: Right, position: [1, 0, 1], MeshRenderer: {model: {panel: 2, material: Flat, color: "#0000ff"}}}
    )");
    Use<Screen>().width = Use<Screen>().height = kSide;
    Picture white(1, 1, {255, 255, 255, 255});
    Use<Screen>().overlay.AddRect(&white, {{31, 31}, {32, 32}}, kWhite);
    FramePlan plan = Use<Renderer>().Plan();
    // The world gets 16 by 16 pixels, each of which has to cover 4 by 4 on the screen. The
    // overlay's rectangle, given in screen pixels, must not be scaled with it.
    plan.worldWidth = plan.worldHeight = kSide / 4;
    window.Device().Show(plan);
    const Picture drawn = window.Device().ReadPixels(kSide, kSide);
    // Empties the overlay so that the rectangle does not stay in it after this frame; its picture
    // is a local of this test.
    Use<Screen>().overlay.Clear();

    // Each half of the screen shows its own panel, however far from the corner where the world was drawn.
    for (const auto& [x, y] : {std::pair{2, 2}, {2, 61}, {20, 40}})
        EXPECT_GT(drawn.At(x, y).r, 200) << x << y;
    for (const auto& [x, y] : {std::pair{61, 2}, {61, 61}, {44, 20}})
        EXPECT_GT(drawn.At(x, y).b, 200) << x << y;
    // The overlay's single pixel stays one pixel, where stretching would have smeared it.
    EXPECT_EQ(drawn.At(31, 31).g, 255);
    // Neither panel has any green, so green here could only come from the white pixel. In a
    // stretched world, columns 28 to 31 would be one block and column 29 would be white as well.
    EXPECT_LT(drawn.At(29, 31).g, 100);
    EXPECT_LT(drawn.At(31, 33).g, 100);
}

TEST_F(GlesDeviceTest, AWorldDrawnWithFewerPixelsMeetsTheScreensMiddleAndEdgesWithoutASeamOrShift) {
    // A quarter of the view each: red at the top left, blue at the top right, green at the bottom left.
    LoadScene(R"(
        material Flat: {lit: false}
        scene Test:
          - {name: Eye, Camera: {fieldOfView: 90}}
          - {name: A, position: [-1, 1, 1], MeshRenderer: {model: {panel: 2, material: Flat, color: "#ff0000"}}}
          - {name: B, position: [1, 1, 1], MeshRenderer: {model: {panel: 2, material: Flat, color: "#0000ff"}}}
          - {name: C, position: [-1, -1, 1], MeshRenderer: {model: {panel: 2, material: Flat, color: "#00ff00"}}}
    )");
    Use<Screen>().width = Use<Screen>().height = kSide;
    // In whole blocks, one that fits and one that reaches past the edges; and smoothly.
    for (const auto& [side, zoom] : {std::pair{16, 4}, {22, 3}, {16, 1}}) {
        // The eye moves right, so that the quarters meet a quarter of the way across the world, on the edge
        // of one of its pixels, and at the middle down.
        const int meet = side / 4;
        // The quarters meet at x = 0. For a world 16 wide, meet is 4 and the eye goes to 1 - 8 /
        // 16 = 0.5, which puts the meeting line halfway between the left edge and the middle of
        // the view, 4 pixels into the world.
        Object("Eye").SetPosition({1 - 2 * float(meet) / float(side), 0, 0});
        // The column on the screen where red turns to blue. Blocks are centred, so half of what
        // reaches past the screen is taken off: 16 at zoom 4 gives 4 * 4 - 0 = 16, and 22 at zoom
        // 3 gives 5 * 3 - (66 - 64) / 2 = 14. Stretched smoothly, 4 of 16 becomes 4 * 64 / 16 =
        // 16.
        const int across = zoom >= 2 ? meet * zoom - (side * zoom - kSide) / 2 : meet * kSide / side;
        FramePlan plan = Use<Renderer>().Plan();
        plan.worldWidth = plan.worldHeight = side;
        plan.worldZoom = zoom;
        window.Device().Show(plan);
        const Picture drawn = window.Device().ReadPixels(kSide, kSide);
        // Only the wanted channel shows, strongly: the panels are a little shaded.
        const auto is = [&](int x, int y, int channel) {
            const Pixel got = drawn.At(x, y);
            const std::array channels{got.r, got.g, got.b};
            for (int i = 0; i < 3; ++i) {
                if (i == channel ? channels[i] < 200 : channels[i] > 8) return false;
            }
            return true;
        };
        constexpr int kRed = 0, kGreen = 1, kBlue = 2, kLast = kSide - 1, kMiddle = kSide / 2;
        // The corners show their own quarters, with nothing of the far side wrapped round.
        for (const auto& [x, y, color] : {std::tuple{0, 0, kRed}, {kLast, 0, kBlue}, {0, kLast, kGreen}})
            EXPECT_TRUE(is(x, y, color)) << side << " " << x << "," << y;
        if (zoom >= 2) {
            // Each side of where they meet is all one quarter's, across and down.
            EXPECT_TRUE(is(across - 1, 4, kRed) && is(across, 4, kBlue)) << side;
            EXPECT_TRUE(is(4, kMiddle - 1, kRed) && is(4, kMiddle, kGreen)) << side;
        } else {
            // Blended across alike from both sides.
            const Pixel left = drawn.At(across - 1, 4), right = drawn.At(across, 4);
            // The line falls between two world pixels, so the blend has to be a mirror image about
            // it: as much red on the left as blue on the right. A shift of even part of a pixel
            // would upset that balance.
            EXPECT_GT(left.r, left.b);
            EXPECT_NEAR(left.r, right.b, 3);
            EXPECT_NEAR(left.b, right.r, 3);
        }
    }
}

// Each kind of surface, lamps near and far from small and large triangles, copies of one mesh, shadows,
// sprites and halos, seen from all round at each quality level and on screens that have the world stretched
// over them smoothly and in blocks: once the device has made ahead what frames of the scene can ask for, no
// frame makes another program.
TEST_F(GlesDeviceTest, NoFrameMakesAProgramOnceTheSceneHasBeenMadeReadyFor) {
    LoadScene(R"(
        material Glass: {blend: Transparent, color: "#ffffff55"}
        material Snowflake: {blend: Transparent, texture: Dot}
        material Striped: {texture: Stripes}
        material Flat: {lit: false}
        material Cloud: {blend: Transparent, texture: Puff, lit: false, fogged: false}
        material Spark: {blend: Additive, texture: Dot, lit: false}
        model Post: {box: [0.1, 1, 0.1]}
        scene Test:
          - {name: Eye, Camera: {fieldOfView: 70}, Atmosphere: {fogStart: 8}}
          - {name: Sun, rotation: [50, 30, 0], Light: {kind: Sun, color: "#ffffff", intensity: 0.4, shadows: Hard, halo: 2}}
          - {name: Ground, MeshRenderer: {model: {disc: 40}}}
          - {name: Wall, position: [0, 2, 9], MeshRenderer: {model: {box: [30, 4, 0.3], material: Striped}}}
          - {name: Pane, position: [3, 1, 2], MeshRenderer: {model: {panel: 2, material: Glass}}}
          - {name: Sign, position: [-3, 1, 2], MeshRenderer: {model: {box: 0.5, material: Flat}}}
          - {name: Sky cloud, position: [0, 6, 6], MeshRenderer: {model: {panel: 4, material: Cloud}}}
          - {name: Spark, position: [0, 1, 1], MeshRenderer: {model: {panel: 0.3, material: Spark}}}
          - {name: Snow, position: [0, 2, 0], ParticleSystem: {material: Snowflake, weather: 300, box: 10, size: 0.05, velocity: [0, -1, 0]}}
          - {name: Post 1, position: [-4, 0.5, -4], MeshRenderer: {model: Post}}
          - {name: Post 2, position: [-3.6, 0.5, -4], MeshRenderer: {model: Post}}
          - {name: Post 3, position: [4, 0.5, 4], MeshRenderer: {model: Post}}
          - {name: Post 4, position: [4.4, 0.5, 4], MeshRenderer: {model: Post}}
          - {name: Post 5, position: [0, 0.5, 0], MeshRenderer: {model: Post}}
          - {name: Lamp 1, position: [-4, 1.2, -4], Light: {color: "#ff9448", range: 5, halo: 0.6}}
          - {name: Lamp 2, position: [4, 1.2, 4], Light: {color: "#88aaff", range: 6}}
          - {name: Lamp 3, position: [0, 1.2, 0.3], Light: {color: "#ffffff", range: 3, halo: 0.4}}
          - {name: Lamp 4, position: [-4, 1.2, 4], Light: {color: "#ff0000", range: 8}}
          - {name: Lamp 5, position: [4, 1.2, -4], Light: {color: "#00ff00", range: 8}}
          - {name: Lamp 6, position: [0, 2, -6], Light: {color: "#ffff00", range: 10}}
          - {name: Lamp 7, position: [0, 2, 6], Light: {color: "#00ffff", range: 10}}
    )");
    Step();
    GlesDevice& device = window.Device();
    Picture picture(4, 4, {255, 255, 255, 255});
    // Draws one frame, on request with three kinds of sprite: without a picture, with one, and
    // with one placed in the world. They are added anew for each frame, and the batch is set back
    // to the screen afterwards so that the next frame's first sprites do not land in the world.
    const auto draw = [&](int width, int height, bool sprites = true) {
        SpriteBatch& overlay = Use<Screen>().overlay;
        if (sprites) {
            overlay.AddRect(nullptr, {{0, 0}, {4, 4}}, kWhite);
            overlay.AddRect(&picture, {{4, 0}, {8, 4}}, kWhite);
            overlay.PlaceInWorld(Mat4(1));
            overlay.AddRect(&picture, {{0, 0}, {0.5f, 0.5f}}, kWhite);
            overlay.PlaceOnScreen();
        }
        Use<Screen>().width = width;
        Use<Screen>().height = height;
        Use<Renderer>().Draw(device);
    };

    for (const auto& [level, width, height] : {std::tuple{0, kSide, kSide},
                                               {1, kSide, kSide},
                                               {2, kSide, kSide},
                                               {0, 1920, 1080},
                                               {0, 1400, 800}}) {
        Use<Quality>().SetLevel(level);
        // The larger sizes are drawn offscreen, so the window can stay at 64 by 64.
        width == kSide ? device.DrawToWindow() : device.DrawOffscreen(width, height);
        // Meanwhile the eye looks down from far beyond the fog, where the frames themselves need only the
        // sky.
        Object("Eye").SetPosition({1000, 50, 1000});
        Object("Eye").SetEuler({90, 0, 0});
        // Draws at least one frame whatever Preparing says, then goes on until the device has
        // finished. The limit of 1000 keeps a device that never finishes from hanging the test. No
        // sprites are drawn here, so their programs too have to be made ahead, not by use.
        for (int frame = 0; frame < 1000 && (frame == 0 || device.Preparing()); ++frame)
            draw(width, height, false);
        const std::size_t made = device.ProgramCount();
        // Twelve places, six headings and two pitches make 144 frames for each level and size,
        // which bring the surfaces into view with changing sets of lamps, near and far.
        for (const float z : {-8.0f, -4.0f, 0.0f, 4.0f}) {
            for (const float x : {-4.0f, 0.0f, 4.0f}) {
                for (const float heading : {0.0f, 60.0f, 120.0f, 180.0f, 240.0f, 300.0f}) {
                    for (const float pitch : {0.0f, 40.0f}) {
                        Object("Eye").SetPosition({x, 1.5f, z});
                        Object("Eye").SetEuler({pitch, heading, 0});
                        draw(width, height);
                    }
                }
            }
        }
        // Counts programs rather than timing frames, so a single late one is enough to fail, and
        // the message names the level and size at which it was made.
        EXPECT_EQ(device.ProgramCount(), made) << "at level " << level << " on " << width << "x" << height;
    }
    // The last round drew offscreen at 1400 by 800, so the device is returned to the window before
    // the test ends.
    device.DrawOffscreen(0, 0);
    device.DrawToWindow();
}

}  // namespace
}  // namespace hm
