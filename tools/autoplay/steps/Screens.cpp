/*
 * Lets scripts work the screens by touch and read back what they show. The verbs first reach a
 * widget by name and then tap or drag at points worked out from its place on the screen; the
 * probes find a component on or below an object and turn its state into text. Whether a translated
 * term can be seen is decided by one search over the visible widgets, which the `shows` probe
 * shares with a condition offered to other code.
 */
#include <algorithm>

#include "autoplay/Player.h"
#include "autoplay/Touching.h"
#include "autoplay/Vocabulary.h"
#include "platform/audio/Audio.h"
#include "platform/localisation/Localisation.h"
#include "platform/render/Quality.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutAudit.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/Widgets.h"

namespace hm::autoplay {
namespace {

constexpr float kDragSeconds = 0.3f;

/// The component on the object or, failing that, below it.
template <class T>
T& PartOf(const SceneObject& object, std::string_view what) {
    // The first match is taken, so an object with several such parts answers for just one of them.
    T* part = object.GetInChildren<T>();
    if (!part) Fail("'{}' has no {}", object.Name(), what);
    return *part;
}

// Matches a part of a text, so "Play" is found in "Play again". Case counts.
bool AnyVisibleTextContains(std::string_view part) {
    return std::ranges::any_of(Use<Widgets>().Visible(), [&](const Widget* widget) {
        const Text* text = widget->Object().Get<Text>();
        // A widget can count as visible while its text is switched off or fully transparent; such
        // text is passed over.
        return text && text->IsEnabled() && text->color.a > 0 &&
               text->Value().find(part) != std::string::npos;
    });
}

const Verb kTap("tap", [](Player& player, Words& words) { TapWidget(player, words.Text()); });

const Verb kHold("hold", [](Player& player, Words& words) {
    const Vec2 centre = ReachWidget(player, words.Text()).ScreenRect().Center();
    // A drag that starts and ends at the same point is a press held in place; it lasts 1 unless
    // `for` gives another length.
    player.Drag(centre, centre, words.NumberAfter("for", 1));
});

const Verb kSlide("slide", [](Player& player, Words& words) {
    const Slider& slider = PartOf<Slider>(ReachWidget(player, words.Text()).Object(), "slider");
    words.Take("to");
    // Starts where the slider's present value lies and ends where the wanted one does, so the step
    // works from whatever value the slider has.
    player.Drag(slider.ScreenPositionOf(slider.Value()), slider.ScreenPositionOf(words.Number()),
                kDragSeconds);
});

const Verb kDrag("drag", [](Player& player, Words& words) {
    const Vec2 from = ReachWidget(player, words.Text()).ScreenRect().Center();
    words.Take("to");
    player.Drag(from, WidgetOn(words.Object()).ScreenRect().Center(), kDragSeconds);
});

const Probe kVisible("visible", [](Player&, Words& words) {
    const SceneObject& object = words.Object();
    // A screen that has not been shown since the game started, as after a load, has no widget yet.
    if (!object.IsActive() && !FindWidget(object)) return AsText(false);
    // Reached by an inactive object too, if it already has a widget; the widget system then
    // decides.
    return AsText(Use<Widgets>().IsVisible(WidgetOn(object)));
});
const Probe kReachable("reachable", [](Player&, Words& words) {
    return AsText(Use<Widgets>().IsReachable(WidgetOn(words.Object())));
});
const Probe kText("text", [](Player&, Words& words) { return PartOf<Text>(words.Object(), "text").Value(); });
const Probe kFill("fill", [](Player&, Words& words) {
    return AsText(PartOf<Image>(words.Object(), "image").FillAmount());
});
const Probe kWidth("width", [](Player&, Words& words) {
    return AsText(PartOf<Widget>(words.Object(), "widget").Size().x);
});
const Probe kOn("on", [](Player&, Words& words) {
    return AsText(PartOf<Toggle>(words.Object(), "toggle").IsOn());
});
const Probe kValue("value", [](Player&, Words& words) {
    return AsText(PartOf<Slider>(words.Object(), "slider").Value());
});
const Probe kTouchFaults("touch-faults", [](Player&, Words&) {
    std::string faults;
    // The separator goes before each fault but the first: two faults give "a; b", and one stands
    // alone.
    for (const std::string& fault : AuditTouchTargets()) faults += (faults.empty() ? "" : "; ") + fault;
    return faults.empty() ? std::string("none") : faults;
});
const Probe kMouseCaptured("mouse-captured",
                           [](Player&, Words&) { return AsText(Use<Input>().MouseCaptured()); });

const Probe kQuality("quality", [](Player&, Words&) { return AsText(Use<Quality>().Level()); });
const Probe kMasterVolume("master-volume",
                          [](Player&, Words&) { return AsText(Use<Audio>().ListenerVolume()); });

const Probe kShows("shows", [](Player& player, Words& words) {
    const std::string& term = words.Text();
    // A mistyped term fails here instead of reading as a text that is not shown.
    if (!Localisation::HasTerm(term)) Fail("there is no term '{}'", term);
    // The player is asked only when the text is not on the screen now.
    return AsText(AnyVisibleTextContains(Localisation::Translate(term)) || player.Foreseen());
});

}  // namespace

// The returned condition owns its copy of the term, so it can be kept and called long after the
// caller's string is gone. Unlike the `shows` probe, it answers false for an unknown term instead
// of failing.
std::function<bool()> ShowsTerm(std::string term) {
    return [term = std::move(term)] {
        return Localisation::HasTerm(term) && AnyVisibleTextContains(Localisation::Translate(term));
    };
}

}  // namespace hm::autoplay
