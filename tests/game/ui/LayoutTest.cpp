/*
 * Stores button positions far outside a 1280 by 720 screen and checks that the loaded buttons lie
 * wholly on it. The screen size and the stored positions must be set before the scene loads.
 */
#include "platform/render/Screen.h"
#include "platform/widgets/Widget.h"
#include "support/ProfileTest.h"

namespace hm {
namespace {

using LayoutTest = ProfileTest;

// As when the layout was arranged on a larger screen, or the stored file is damaged.
TEST_F(LayoutTest, AButtonStoredOutsideTheScreenIsBroughtOntoIt) {
    Screen& screen = Use<Screen>();
    screen.width = 1280;
    screen.height = 720;
    // The key is the button's name followed by CurrentPosition, so this one belongs to the
    // TouchButton named Fire.
    Files().Defaults().Save("FireCurrentPosition", Vec3(9000, -4000, 0));
    // Finite but huge, so the correction has to cope with far more than a change of screen size.
    Files().Defaults().Save("JumpCurrentPosition", Vec3(1e30f, 0, 0));
    LoadScene(R"(
        scene Test:
          - name: Screen
            Canvas: {}
            children:
              - {name: Fire, Widget: {anchor: BottomRight, size: 150}, TouchButton: {button: Fire}, UIButton: {}}
              - {name: Jump, Widget: {anchor: BottomRight, size: 150}, TouchButton: {button: Jump}, UIButton: {}}
    )");
    Step();
    for (const char* name : {"Fire", "Jump"}) {
        // Both corners are tested, since a button of 150 can have its middle on the screen and an
        // edge off it.
        const Rect shown = Widget::Of(Object(name)).ScreenRect();
        EXPECT_TRUE(shown.min.x >= 0 && shown.min.y >= 0 && shown.max.x <= 1280 && shown.max.y <= 720)
            << name << " " << shown.min.x << " " << shown.min.y;
    }
}

}  // namespace
}  // namespace hm
