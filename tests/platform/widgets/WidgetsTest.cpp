/*
 * Drives the widget layer from the outside: scenes written as text are loaded into an engine,
 * fingers, keys and mouse are fed to Input, and the outcome is read back as rectangles, clicks,
 * events, vertices or audit lines. The fixture prepares glyphs, drawings and the screen size, and
 * Show puts widgets on a canvas named Screen. Touch runs a frame after the event it feeds, so the
 * widgets see one event before the next comes. Listeners have to be added before the gesture they
 * count, and `clicks` is one counter for whichever buttons CountClicks was given.
 */
#include "platform/widgets/Widgets.h"

#include "app/Folders.h"
#include "backends/freetype/FreeTypeGlyphs.h"
#include "backends/sdl/SdlSvgRasteriser.h"
#include "platform/content/Library.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/IndoorVolume.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/LayoutAudit.h"
#include "platform/widgets/PointerArea.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TweenAnimation.h"
#include "platform/widgets/WidgetTweens.h"
#include "platform/widgets/touch/TouchButton.h"
#include "support/EngineTest.h"

namespace hm {
namespace {

using enum FingerEvent::Phase;
using testing::ElementsAre;
using testing::HasSubstr;

class WidgetsTest : public EngineTest {
protected:
    WidgetsTest() {
        Provide(MakeFreeTypeGlyphs(InstallFolder() / "fonts"));
#ifdef HOLLOWMERE_HEADLESS
        // Without the window's libraries a drawing is painted solid, so that it is drawn all over its place:
        // a clear one would be left out.
        struct SolidRasteriser final : SvgRasteriser {
            Picture Rasterise(std::string_view, int width, int height) override {
                return {width, height, Pixel { 255, 255, 255, 255 }};
            }
        };
        Provide<SvgRasteriser>(std::make_unique<SolidRasteriser>());
#else
        Provide<SvgRasteriser>(std::make_unique<SdlSvgRasteriser>());
#endif
        Use<Library>().folder = InstallFolder() / "data";
        // At this size a canvas unit is one pixel, so numbers from the scene text can be compared
        // with touches directly. The origin is the bottom left corner.
        screen.width = 1920;
        screen.height = 1080;
    }

    /// `widgets` are the children of a screen canvas, separated by commas.
    void Show(const std::string& widgets) {
        // LoadScene loads the scene called Test. A later widget in the list lies over an earlier
        // one, which several tests rely on.
        LoadScene("scene Test: [{name: Screen, Canvas: {}, children: [" + widgets + "]}]");
        Step();
    }
    // Each event gets a frame of its own. Different values of `finger` let a test hold several
    // touches at once.
    void Touch(FingerEvent::Phase phase, Vec2 position, FingerId finger = 0) {
        input.FeedFinger({phase, finger, position});
        Step();
    }
    void Drag(Vec2 from, Vec2 to) {
        Touch(Down, from);
        Touch(Move, to);
        Touch(Up, to);
    }
    // The Move is sent here too, so a button has to put up with a move that goes nowhere.
    void Tap(Vec2 position) {
        Drag(position, position);
    }
    void CountClicks(std::string_view button) {
        Get<Button>(button).AddClickListener(Object(button), [this] { ++clicks; });
    }
    // In pixels, for the screen size of the moment: a test may resize the screen and read new
    // rectangles without a step in between.
    static Rect RectOf(std::string_view name) {
        return Widget::Of(Object(name)).ScreenRect();
    }
    static Vec2 CentreOf(std::string_view name) {
        return RectOf(name).Center();
    }

    // The base constructor has started the engine by the time these are bound, and the
    // constructor's body above can already use them.
    Screen& screen = Use<Screen>();
    Input& input = Use<Input>();
    int clicks = 0;
};

// The canvas scales by the smaller of width / 1920 and height / 1080. At 960 by 720 that is 0.5,
// so the corner's 200 by 100 becomes 100 by 50 and its offsets 20 and 40 become 10 and 20. At 2520
// by 1080 it is 1, and the extra width only moves the anchors apart.
TEST_F(WidgetsTest, AnchorsHoldOnTabletsAndLongPhones) {
    Show(R"({name: Corner, Widget: {anchor: TopRight, at: [-20, -40], size: [200, 100]}},
            {name: Band, active: false, Widget: {anchor: Bottom, size: [0, 100], margin: [40, 20]}})");
    screen.width = 960;
    screen.height = 720;
    EXPECT_EQ(RectOf("Corner"), (Rect{{850, 650}, {950, 700}}));
    EXPECT_EQ(RectOf("Band"), (Rect{{20, 10}, {940, 60}}));
    screen.width = 2520;
    screen.height = 1080;
    EXPECT_EQ(RectOf("Corner"), (Rect{{2300, 940}, {2500, 1040}}));
    EXPECT_EQ(RectOf("Band"), (Rect{{40, 20}, {2480, 120}}));
}

TEST_F(WidgetsTest, LayoutsShareRoomAndGrowWithTheirText) {
    Show(
        R"({Widget: {anchor: BottomLeft, size: [1000, 50]}, Stack: {direction: Right, spacing: 10}, children: [
                {Widget: {size: [180, 0]}}, {active: false}, {name: First}, {name: Second}]},
            {Widget: {anchor: TopLeft, size: [250, 0]}, Grid: {cell: 100, align: TopLeft}, children: [{}, {}, {name: Third}]},
            {name: Box, Widget: {size: [400, 0], fit: Height}, Stack: {padding: 20}, children: [
                {name: Words, Widget: {fit: Height}, Text: {text: Snow, size: 40, lineHeight: 1}}]})");
    // The inactive child takes neither room nor spacing: 1000 - 180 - 2 * 10 leaves 800, which the
    // two children without a size share.
    EXPECT_EQ(RectOf("First"), (Rect{{190, 0}, {590, 50}}));
    EXPECT_EQ(RectOf("Second"), (Rect{{600, 0}, {1000, 50}}));
    // Two cells of 100 fit into a width of 250, so the third starts a second row, whose bottom is
    // at 1080 - 200 = 880.
    EXPECT_EQ(RectOf("Third"), (Rect{{0, 880}, {100, 980}}));
    EXPECT_EQ(RectOf("Box").Size(), Vec2(400, 80));
    // Too wide for the 400 - 2 * 20 = 360 inside the padding, so it breaks into two lines of 40.
    // The box has to follow without a step.
    Get<Text>("Words").SetText("Снеговики наблюдают");
    EXPECT_EQ(Get<Text>("Words").PreferredHeight(), 80);
    EXPECT_EQ(RectOf("Box").Size(), Vec2(400, 120));
}

TEST_F(WidgetsTest, AButtonClicksOnlyWhenNothingStandsInTheWay) {
    Show(
        R"({name: Page, Canvas: {}, CanvasGroup: {}, children: [{name: Go, Widget: {size: 200}, Button: {}}]},
            {name: Shade, active: false, Image: {blocksTouches: true}})");
    CountClicks("Go");
    const Vec2 centre = CentreOf("Go");
    auto& group = Get<CanvasGroup>("Page");
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { Object("Shade").SetActive(on); },
        [&](bool on) { Get<Canvas>("Page").SetEnabled(!on); },
        [&](bool on) { Get<Button>("Go").SetInteractable(!on); },
        [&](bool on) { group.interactable = !on; },
        [&](bool on) { group.blocksTouches = !on; },
        [&](bool on) { group.alpha = on ? 0 : 1; },
        [&](bool on) { Object("Go").SetLocalScale(Vec3(on ? 0 : 1)); },
    };
    for (const auto& obstacle : obstacles) {
        // Reset once per obstacle, not per tap: the blocked tap has to leave 0 for the free one to
        // end at exactly 1.
        clicks = 0;
        for (const bool on : {true, false}) {
            obstacle(on);
            Tap(centre);
            EXPECT_EQ(Use<Widgets>().IsReachable(Get<Widget>("Go")), !on) << &obstacle - obstacles;
            EXPECT_EQ(clicks, on ? 0 : 1) << &obstacle - obstacles;
        }
    }
    clicks = 0;
    // The button reaches 100 pixels from its centre, so this lift is well outside it. A cancelled
    // touch is no lift either.
    Drag(centre, centre + 300.0f);
    Touch(Down, centre);
    Touch(Cancel, centre);
    EXPECT_EQ(clicks, 0);
}

// A pale button that a finger or its key would have clicked tells of the refusal; one out of reach tells
// nothing.
TEST_F(WidgetsTest, APaleButtonRefusesWhatWouldHaveClickedIt) {
    AddData("bindings Test: {buttons: {Save: [F5]}}");
    Show(
        R"({name: Page, Canvas: {}, CanvasGroup: {}, children: [{name: Go, Widget: {size: 200}, Button: {shortcut: Save}}]},
            {name: Shade, active: false, Image: {blocksTouches: true}})");
    CountClicks("Go");
    int refusals = 0;
    Get<Button>("Go").AddRefusalListener(Object("Go"), [&] { ++refusals; });
    // The counts hold for the tap and the key alike. A refusal needs the button itself to be off
    // while nothing else stands in the way; a shade or a group that is off silences it.
    const struct {
        bool interactable, shaded, groupInteractable;
        int clicks, refusals;
    } cases[] = {
        {true, false, true, 1, 0},
        {false, false, true, 0, 1},
        {false, true, true, 0, 0},
        {false, false, false, 0, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.interactable << each.shaded << each.groupInteractable);
        Get<Button>("Go").SetInteractable(each.interactable);
        Object("Shade").SetActive(each.shaded);
        Get<CanvasGroup>("Page").interactable = each.groupInteractable;
        for (const bool byKey : {false, true}) {
            clicks = refusals = 0;
            if (byKey) {
                input.FeedKey(*KeyNamed("F5"), true);
                Step();
                input.FeedKey(*KeyNamed("F5"), false);
                Step();
            } else {
                Tap(CentreOf("Go"));
            }
            EXPECT_EQ(clicks, each.clicks) << byKey;
            EXPECT_EQ(refusals, each.refusals) << byKey;
        }
    }
}

// Both buttons share the shortcut and hide themselves when clicked. Upper comes later and so lies
// on top; if the press reached both, one Escape would close two panels.
TEST_F(WidgetsTest, TheBackKeyReachesOnlyTheTopPanel) {
    AddData("bindings Test: {buttons: {Back: [Escape]}}");
    Show(R"({name: Lower, Button: {shortcut: Back, onClick: [[., SetActive, false]]}},
            {name: Upper, Button: {shortcut: Back, onClick: [[., SetActive, false]]}})");
    input.FeedKey(Key::Escape, true);
    Step();
    EXPECT_FALSE(Object("Upper").IsActive());
    EXPECT_TRUE(Object("Lower").IsActive());
    EXPECT_FALSE(input.BackJustPressed());
}

// The view covers y from 340 to 740 and the rows are 600 high, so Last starts out at 140 to 240,
// below the view, where a tap on it must not click.
TEST_F(WidgetsTest, DraggingAButtonInAListScrollsInsteadOfClicking) {
    Show(R"({Widget: {size: 400}, ScrollView: {content: Rows}, children: [
              {name: Rows, Widget: {fit: Height}, Stack: {}, children: [
                {name: First, Widget: {size: [0, 500]}, Button: {}}, {name: Last, Widget: {size: [0, 100]}, Button: {}}]}]})");
    CountClicks("First");
    CountClicks("Last");
    Tap(CentreOf("Last"));
    // Starts on First and goes up 320, more than the 600 - 400 = 200 there is to scroll. After a
    // second the list has settled at its end, with the bottom of Last on that of the view.
    Drag({960, 400}, {960, 720});
    EXPECT_EQ(clicks, 0);
    RunFor(1);
    EXPECT_EQ(RectOf("Last").min.y, 340);
    Tap(CentreOf("Last"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ADragEndsOnceAndDropsOnlyWhenLiftedOnAnother) {
    Show(R"({name: From, Widget: {at: [-300, 0], size: 100}, PointerArea: {draggable: true}},
            {name: To, Widget: {size: 100}, PointerArea: {}})");
    std::vector<std::string> heard;
    Get<PointerArea>("From").tapped.Subscribe(Object("From"), [&] { heard.push_back("tap"); });
    // The listener gets the area that took the drop, or null when there was none.
    Get<PointerArea>("From").dragEnded.Subscribe(
        Object("From"), [&](PointerArea* on) { heard.push_back(on ? "dropped" : "lost"); });
    Get<PointerArea>("To").received.Subscribe(Object("To"),
                                              [&](PointerArea&) { heard.push_back("received"); });
    Tap(CentreOf("From"));
    Drag(CentreOf("From"), CentreOf("To"));
    Touch(Down, CentreOf("From"));
    Touch(Move, CentreOf("To"));
    // Hiding the source in mid-drag ends it as lost, and the Up that follows over To must add
    // neither a drop nor a second end.
    Object("From").SetActive(false);
    Touch(Up, CentreOf("To"));
    EXPECT_THAT(heard, ElementsAre("tap", "received", "dropped", "lost"));
}

TEST_F(WidgetsTest, ThreeFingersWalkLookAndFireTogether) {
    Show(R"({TouchPad: {sensitivity: 0.5}},
            {name: Stick, Widget: {anchor: BottomLeft, size: 400}, TouchJoystick: {}},
            {name: Fire, Widget: {anchor: BottomRight, size: 200}, TouchButton: {button: Fire}})");
    Touch(Down, CentreOf("Stick"), 1);
    Touch(Down, {1200, 700}, 2);
    Touch(Down, CentreOf("Fire"), 3);
    // 700 pixels above the stick's centre is far beyond its edge, so the axis stops at 1. The pad
    // turns its 40 pixels into 40 * 0.5 = 20.
    Touch(Move, {200, 900}, 1);
    Touch(Move, {1240, 700}, 2);
    EXPECT_FLOAT_EQ(input.Axis("Vertical"), 1);
    EXPECT_EQ(input.Axis("Mouse X"), 20);
    EXPECT_TRUE(input.Button("Fire").Pressed());

    // No finger is lifted: the canvas vanishes under them, and the axis and the button have to let
    // go, or the player would walk and fire on.
    Object("Screen").SetActive(false);
    Step();
    EXPECT_EQ(input.Axis("Vertical"), 0);
    EXPECT_FALSE(input.Button("Fire").Pressed());
}

TEST_F(WidgetsTest, APressOfFreeMouseFreesItUntilAClickInTheWorld) {
    input.BindButton(*KeyNamed("Left Alt"), "Free Mouse");
    input.BindButton(Key::MouseLeft, "Fire");
    Show(R"({TouchPad: {}}, {name: Save, Widget: {anchor: TopRight, size: 200}, Button: {}})");
    CountClicks("Save");
    const auto click = [&](Vec2 at) {
        input.FeedMouseMotion(at, {0, 0});
        input.FeedKey(Key::MouseLeft, true);
        Step();
        const bool fired = input.Button("Fire").Pressed();
        input.FeedKey(Key::MouseLeft, false);
        Step();
        return fired;
    };
    input.SetMouseLookWanted(true);
    Step();
    ASSERT_TRUE(input.MouseCaptured());
    // Down and up are both fed before one frame, and even so short a press has to count.
    input.FeedKey(*KeyNamed("Left Alt"), true);
    input.FeedKey(*KeyNamed("Left Alt"), false);
    Step();
    EXPECT_FALSE(input.MouseCaptured());

    EXPECT_FALSE(click(CentreOf("Save")));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(input.MouseCaptured()) << "a button is not the world";
    EXPECT_FALSE(click({900, 500})) << "the click that takes the mouse back fires nothing";
    EXPECT_TRUE(input.MouseCaptured());
    EXPECT_TRUE(click({900, 500}));
}

TEST_F(WidgetsTest, AnUnboundTouchButtonFeelsTheFingerButPressesNothing) {
    // This halves the canvas scale, so pixels and canvas units differ. The touch below lands at
    // the very numbers given to MoveTo, which therefore have to be pixels.
    screen.width = 960;
    Show(
        "{name: Bag, Widget: {anchor: TopRight, pivot: Center, at: -200, size: 150}, TouchButton: {button: "
        "Bag}}");
    auto& bag = Get<TouchButton>("Bag");
    bag.SetPressBinding(false);
    bag.MoveTo({300, 400});
    Touch(Down, {300, 400});
    EXPECT_TRUE(bag.Pressed() && bag.JustPressed());
    EXPECT_FALSE(input.Button("Bag").Pressed());

    // The input outlives the scene, which must not leave the button blocked.
    Destroy(Object("Bag"));
    Step();
    input.Button("Bag").Hold();
    EXPECT_TRUE(input.Button("Bag").Pressed());
}

TEST_F(WidgetsTest, ASliderSnapsAndTellsOnlyOfChanges) {
    Show(
        "{name: Size, Widget: {size: [1000, 100]}, Slider: {min: -5, max: 5, value: 2, wholeNumbers: true}}");
    std::vector<std::string> values;
    Get<Slider>("Size").valueChanged.Subscribe(
        Object("Size"), [&](float value) { values.push_back(fmt::format("{}", value)); });
    Get<Slider>("Size").SetValue(2);
    // The centre at 960 stands for 0, so 940 falls just below it and snaps to 0; 1900 lies past
    // the right end at 1460 and is held at 5. Lifting the finger tells nothing more.
    Drag({940, 540}, {1900, 100});
    // A small negative number rounds to negative zero, which would print as "-0", so the slider
    // has to hand out a plain zero.
    EXPECT_THAT(values, ElementsAre("0", "5"));
}

TEST_F(WidgetsTest, AFieldTakesOnlyWhatItAllowsAndFreesTheKeyboardWhenHidden) {
    Show("{name: Code, Widget: {size: 200}, InputField: {digitsOnly: true, maxLength: 4}}");
    Tap(CentreOf("Code"));
    // Letters are dropped before the limit counts, which leaves 1234 and no room for the 5;
    // Backspace then takes the 4. A limit applied first would have kept only 1 and 2.
    input.FeedText("1я2a345");
    input.FeedKey(Key::Backspace, true);
    Step();
    EXPECT_EQ(Get<InputField>("Code").Value(), "123");
    Object("Code").SetActive(false);
    EXPECT_FALSE(input.TextWanted());
}

TEST_F(WidgetsTest, ACanvasInTheWorldIsTouchedThroughTheCameraFromTheFrontOnly) {
    LoadScene(R"(
        scene Test:
          - {name: Eye, Camera: {fieldOfView: 90}}
          - name: Terminal
            position: [0, 0, 1]
            scale: 0.001
            Canvas: {inWorld: true}
            Widget: {size: 2000}
            children: [{name: Key, Widget: {at: [500, 500], size: 200}, Button: {}}])");
    CountClicks("Key");
    // At 90 degrees, half the screen's height, 540 pixels, spans 1 metre at a distance of 1. The
    // key is 500 * 0.001 = 0.5 metres off the centre on both axes, hence 270.
    EXPECT_LT(distance(CentreOf("Key"), Vec2(960 + 270, 540 + 270)), 1);
    Tap(CentreOf("Key"));
    Tap({960, 540});
    // The canvas now shows its back. The tap aims at where the key appears, so only the side can
    // be what stops it.
    Object("Terminal").SetLocalEuler({0, 180, 0});
    Tap(CentreOf("Key"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, WritingInTheWorldIsCulledAsASheetOfItsSizeWouldBe) {
    LoadScene(R"(
        scene Test:
          - {name: Eye, position: [0, 1.5, 0], Camera: {}}
          - {name: Room, IndoorVolume: {center: [0, 1.5, 0], size: [6, 3, 6], seenWithin: 30}}
          - name: Note
            scale: 0.0003
            Canvas: {inWorld: true}
            Widget: {size: 1000}
            Image: {}
    )");
    // A room further than a few metres away is glimpsed through its doorways, which show only its large
    // pieces.
    for (const auto& [room, note, shown] :
         {std::tuple{0.0f, 2.0f, true}, {8, 8, true}, {16, 16, false}, {60, 16, true}, {60, 40, false}}) {
        // The camera stands at 0 and the room reaches 3 metres to either side of `room`. In the
        // last two cases the note lies outside it, and its 1000 * 0.0003 = 0.3 metres are drawn at
        // 16 metres but not at 40.
        Object("Room").SetPosition({0, 0, room});
        Object("Note").SetPosition({0, 1.5f, note});
        Step();
        Use<Widgets>().Draw();
        EXPECT_EQ(!screen.overlay.Vertices().empty(), shown) << room << " " << note;
        screen.overlay.Clear();
    }
}

TEST_F(WidgetsTest, TheAuditFindsFaultsButNotUnderAPanel) {
    // Hidden and Lower share one place, but the blocking image between them covers Hidden, so that
    // pair is no fault. Lower reaches 100 right of the centre, while Upper begins at 150 - 100 =
    // 50.
    Show(R"({name: Hidden, Widget: {size: 200}, Button: {}},
            {Image: {blocksTouches: true}},
            {name: Lower, Widget: {size: 200}, Button: {}},
            {name: Upper, Widget: {at: [150, 0], size: 200}, Button: {}},
            {name: Astray, Widget: {anchor: Left, at: [-50, 0], size: 200}, Button: {}},
            {name: Tight, Widget: {at: [0, 300], size: [200, 60]}, Text: {text: Far too many words}},
            {name: Shrunk, Widget: {at: [0, -300], size: [200, 60]}, Text: {text: Far too many words, minSize: 10}})");
    EXPECT_THAT(AuditLayout(), ElementsAre(HasSubstr("Astray leaves"), HasSubstr("Tight is too small"),
                                           HasSubstr("Lower overlaps Screen/Upper")));
}

TEST_F(WidgetsTest, TheAuditJudgesAWidgetOnceATweenHasBroughtItToRest) {
    Show(R"({name: Still, Widget: {size: [400, 100]}, Text: {text: Still}},
            {name: Sliding, Widget: {at: [0, -400], size: [400, 100]}, Text: {text: Sliding}},
            {name: Pulsing, Widget: {at: [600, 0], size: [400, 100]}, Text: {text: Pulsing}},
            {name: Beside, Widget: {at: [600, 50], size: [400, 100]}, Text: {text: Beside}})");
    tween::AnchoredMoveY(*Object("Sliding").Get<Widget>(), 0, 1);
    tween::AnchoredMoveY(*Object("Pulsing").Get<Widget>(), 10, 1)
        .Loops(Tween::kEndless, LoopMode::BackAndForth);
    RunFor(0.9f);
    // Nearly there it already covers the other text, but it is on its way; the endless one is at its rest.
    ASSERT_GT(Object("Sliding").Get<Widget>()->AnchoredPosition().y, -10);
    EXPECT_THAT(AuditLayout(), ElementsAre(HasSubstr("Pulsing overlaps Screen/Beside")));
    // 1.2 seconds in all, past the tween's one second, so the overlap it led to now counts.
    RunFor(0.3f);
    EXPECT_THAT(AuditLayout(), ElementsAre(HasSubstr("Still overlaps Screen/Sliding"),
                                           HasSubstr("Pulsing overlaps Screen/Beside")));
}

TEST_F(WidgetsTest, TheTouchAuditWantsFingertipTargetsClearOfCornersAndOthersTexts) {
    // On a 6-inch phone of 1280 by 720 pixels, 48 dp are 110 canvas units.
    Show(R"({name: Small, Widget: {at: [-600, 0], size: 100}, Button: {}},
            {name: Fine, Widget: {at: [-400, 0], size: 120}, Button: {},
             children: [{Widget: {size: 100}, Text: {text: Go, size: 30}}]},
            {name: Cornered, Widget: {anchor: TopLeft, size: 200}, Button: {}},
            {name: Inset, Widget: {anchor: BottomRight, at: [-30, 30], size: 200}, Button: {}},
            {name: Covering, Widget: {at: [300, 0], size: 200}, Button: {}},
            {name: Caption, Widget: {at: [420, 0], size: [200, 60]}, Text: {text: Snow, size: 30}})");
    // Small's 100 units are 66.7 pixels; at about 245 pixels per inch a dp is 1.53 pixels, which
    // gives 44. Fine may hold its own text, Inset keeps 30 units from its corner, and Covering
    // reaches to 400 where Caption's box begins at 320.
    EXPECT_THAT(AuditTouchTargets(),
                ElementsAre(HasSubstr("Small is 44 by 44 dp"), HasSubstr("Cornered lies in a corner"),
                            HasSubstr("Covering meets Screen/Caption")));
}

TEST_F(WidgetsTest, AnAnimationTurnsBackFromWhereItStands) {
    Show(
        R"({name: Panel, CanvasGroup: {}, TweenAnimation: {property: Alpha, from: 0, duration: 1, ease: Linear,
                                                            realTime: true, onRewound: [[., SetActive, false]]}})");
    // The animation runs on real time and has to go on while the game's time is held.
    Time::Hold(Object("Screen"));
    RunFor(0.5f);
    // Alpha is about 0.5 here and falls from there, to 0.25 after another quarter of a second. The
    // tolerance allows nearly two frames.
    Get<TweenAnimation>("Panel").PlayBackwards();
    RunFor(0.25f);
    EXPECT_NEAR(Get<CanvasGroup>("Panel").alpha, 0.25f, 0.03f);
    RunFor(0.3f);
    EXPECT_FALSE(Object("Panel").IsActive());
    Object("Panel").SetActive(true);
    RunFor(1.1f);
    EXPECT_EQ(Get<CanvasGroup>("Panel").alpha, 1);
}

TEST_F(WidgetsTest, TypedLettersAndSpritesAreDrawnInOneRun) {
    Show("{Widget: {size: 100}, Image: {sprite: symbols/coin}}, {name: Words, Text: {}}");
    // The sprite alone first: it is cut to its outline, so its corners are its own affair.
    Use<Widgets>().Draw();
    const size_t sprite = screen.overlay.Vertices().size();
    ASSERT_GT(sprite, 0u);
    screen.overlay.Clear();
    // The tags do not count as letters: half of the second shows two of the four.
    tween::Typing(Get<Text>("Words"), "<b>Снег</b>", 1);
    RunFor(0.5f);
    Use<Widgets>().Draw();
    constexpr size_t kQuad = 6;
    EXPECT_EQ(screen.overlay.Vertices().size(), sprite + 2 * kQuad);
    EXPECT_EQ(screen.overlay.Runs().size(), 1u);
}

}  // namespace
}  // namespace hm
