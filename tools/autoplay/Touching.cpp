/*
 * Finds widgets by the path of their object and presses them with the simulated finger. A tap
 * first reaches its widget: it polls for some seconds, swiping the enclosing list until the widget
 * can be pressed or moves no more, and on failure names what stood in the way. Frames pass during
 * the swipes and may destroy objects, so the widget is looked up by its path again instead of
 * being kept.
 */
#include "autoplay/Touching.h"

#include "autoplay/Player.h"
#include "autoplay/Words.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Widgets.h"

namespace hm::autoplay {
namespace {

/// Long enough for a panel to slide or fade in.
constexpr float kPatienceSeconds = 5;
constexpr float kScrollSeconds = 0.5f;
/// The share of a list's height that one swipe covers.
constexpr float kScrollShare = 0.3f;

Widget* ActiveWidget(const std::string& path) {
    SceneObject* object = FindObject(path);
    return object && object->IsActive() ? FindWidget(*object) : nullptr;
}

/// Swipes once towards a widget that its list hides. False when there is nothing to scroll.
bool ScrollTowards(Player& player, Widget& widget) {
    const auto* list = widget.Object().GetInParents<ScrollView>();
    if (!list || !Use<Widgets>().IsVisible(widget)) return false;
    const Rect view = list->GetWidget().ScreenRect();
    const Vec2 before = widget.ScreenRect().Center();
    const Widget* touched = Use<Widgets>().At(view.Center());
    // A drag starts at the middle of the list, so it is pointless when something outside the list
    // covers that spot. A widget whose centre is already in view needs none.
    if (view.Contains(before) || !touched || !touched->Object().IsWithin(list->Object())) return false;

    const Ref<Widget> watched = widget;
    // The content follows the finger: for a widget before the view's min.y the drag ends at 0.8 of
    // the height, otherwise at 0.2.
    player.Drag(view.Center(), view.At({0.5f, 0.5f + (before.y < view.min.y ? kScrollShare : -kScrollShare)}),
                kScrollSeconds);
    player.Wait(2 * kScrollSeconds);
    // An unmoved centre means that the list is at its end, which stops the loop in ReachWidget.
    return watched && watched->ScreenRect().Center() != before;
}

}  // namespace

Widget* FindWidget(const SceneObject& object) {
    if (!object.Get<Widget>() && object.IsActive() && object.GetInParents<Canvas>()) Use<Widgets>().Visible();
    return object.Get<Widget>();
}

Widget& WidgetOn(const SceneObject& object) {
    Widget* widget = FindWidget(object);
    if (!widget) Fail("'{}' is no widget", object.Path());
    return *widget;
}

Widget& ReachWidget(Player& player, const std::string& path) {
    const auto reachable = [&] {
        while (ActiveWidget(path) && ScrollTowards(player, *ActiveWidget(path))) continue;
        return ActiveWidget(path) && Use<Widgets>().IsReachable(*ActiveWidget(path));
    };
    if (player.WaitUntil(reachable, kPatienceSeconds)) return *ActiveWidget(path);

    // Time is up, so the rest only picks the message that fits: no active object, no widget, a
    // widget that ignores touches, or one that is covered.
    const SceneObject* object = FindObject(path);
    if (!object || !object->IsActive()) Fail("there is no active object '{}'", path);
    Widget* widget = &WidgetOn(*object);
    const Widget* hit = Use<Widgets>().At(widget->ScreenRect().Center());
    if (hit == widget) Fail("{} is not interactable", widget->Object().Path());
    Fail("a finger on {} would touch {}", widget->Object().Path(), hit ? hit->Object().Path() : "nothing");
}

void TapWidget(Player& player, const std::string& path) {
    player.Tap(ReachWidget(player, path).ScreenRect().Center());
}

}  // namespace hm::autoplay
