/*
 * Throws weighted random taps, drags, keys, walks and menu trips at the game, then demands that it
 * recover. The choices draw from one sequence seeded by the game's seed, so a seed repeats its
 * draws as long as the game answers alike. Play leaves the game in whatever state it reached;
 * Settle works it back to play and proves that with a save. Walks and menu trips run inside
 * Attempt, which forgives a failed step but not a logged complaint.
 */
#include "autoplay/Monkey.h"

#include <algorithm>

#include "autoplay/Errands.h"
#include "autoplay/Steering.h"
#include "autoplay/Touching.h"
#include "autoplay/Words.h"
#include "platform/character/interaction/Interactable.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Widgets.h"

namespace hm::autoplay {
namespace {

// A repeated name is drawn more often: "E" has 2 chances in 20, "R" has 1.
constexpr std::string_view kKeys[] = {"E", "E",  "Mouse Left", "Mouse Left", "Mouse Right", "R",         "G",
                                      "C", "Q",  "1",          "2",          "3",           "Tab",       "M",
                                      "J", "F5", "Escape",     "Escape",     "Return",      "Wheel Down"};
constexpr std::string_view kHeldKeys[] = {"W", "W", "A", "S", "D", "Left Shift", "E", "Mouse Left"};
/// The widgets that lead on towards play, the most pressing first. The back key closes everything else.
constexpr std::string_view kWaysBack[] = {"Agree",
                                          "Title overlay/Start",
                                          "Last choices/Wake",
                                          "Close unsaved",
                                          "Resume",
                                          "Beside the objectives",
                                          "Back to the menu",
                                          "Begin",
                                          "Continue",
                                          "New game"};
/// Longer than the ending and than a stay in the secret world, which give the controls back only after a
/// time.
constexpr float kSettlingSeconds = 240;
/// Real seconds that a walk to something may take.
constexpr float kLongestWalk = 6;

class Monkey {
public:
    // A sequence of its own, which leaves the game's random numbers alone.
    explicit Monkey(Player& of) : player(of), dice(of.options.game.seed * 7919) {}

    void Play(float seconds) {
        // Counts game time, which stands still while the game holds it, so moves made in a pause
        // add nothing towards the end.
        for (double played = 0; played < seconds;) {
            const double before = Time::Now();
            const int choice = dice.Range(0, 100);
            // The limits are cumulative percentages: 22 for a control, 6 for a drag, 24 for a key
            // press, 18 for a held key with a mouse move, 10 for a walk, 19 for a step back and 1
            // for the menu.
            if (choice < 22) {
                TapAControl();
            } else if (choice < 28) {
                player.Drag(Point(), Point(), dice.Range(0.0f, 0.5f));
            } else if (choice < 52) {
                Press(Pick(kKeys));
            } else if (choice < 70) {
                // Down or up with even chances and no release to follow, so a key may stay down
                // through many later moves.
                Use<Input>().FeedKey(*KeyNamed(Pick(kHeldKeys)), dice.Range(0, 2) == 0);
                Use<Input>().FeedMouseMotion(Point(), Vec2(dice.Range(Vec3(-500, -80, 0), Vec3(500, 80, 0))));
            } else if (choice < 80) {
                UseSomethingNear();
            } else if (choice < 99) {
                StepBackTowardsPlay();
            } else if (IsAtLeisure()) {
                Attempt([&] { GoToMenu(player); });
            }
            // Mostly at once, so that presses fall into the middle of what the last one began.
            player.Wait(dice.Range(0, 3) == 0 ? dice.Range(0.0f, 1.5f) : dice.Range(0.01f, 0.1f));
            played += Time::Now() - before;
        }
    }

    void Settle() {
        // Play can stop with keys still held down, so the input hears of a lost focus before
        // anything is judged.
        Use<Input>().FeedFocusLost();
        // Measured in real time, because game time may be held and would then never reach the
        // limit.
        const double giveUpAt = Time::RealNow() + kSettlingSeconds;
        // Looking around is tried only at leisure, when there is a body to turn. Leisure alone is
        // not enough, as the mouse may be captured and yet turn nothing.
        while (!IsAtLeisure() || !CanLookAround()) {
            if (Time::RealNow() > giveUpAt) {
                Fail("the game is stuck in {}: time {}, mouse {}, save button {}", Scenes::Current(),
                     Time::IsHeld() ? "held" : "running", Use<Input>().MouseCaptured() ? "captured" : "free",
                     CanTap("Save button") ? "working" : "not working");
            }
            StepBackTowardsPlay();
            StepOutOfTheSecretWorld();
            player.Wait(1);
        }
        // The last proof: it fails unless the tap on the button leads to a finished save.
        SaveRun(player);
    }

private:
    std::string_view Pick(std::span<const std::string_view> names) {
        return names[dice.Range(0, static_cast<int>(names.size()))];
    }
    // A random point in pixels: the z of the drawn vector is dropped and the rest scaled to the
    // screen.
    Vec2 Point() { return Vec2(dice.Range(Vec3(0), Vec3(1))) * Use<Screen>().Size(); }

    void Press(std::string_view key) {
        // Down and up get a frame each, so that the game sees the key pressed in one and released
        // in the next.
        for (const bool down : {true, false}) {
            Use<Input>().FeedKey(*KeyNamed(key), down);
            player.Step();
        }
    }

    /// An errand may well come to nothing; what the game logs meanwhile still counts.
    static void Attempt(const std::function<void()>& errand) {
        try {
            errand();
        } catch (const LoggedComplaint&) {
            // This handler must stay ahead of the one for StepFailure, which would otherwise
            // swallow the complaint.
            throw;
        } catch (const StepFailure&) {
        }
    }

    void TapAControl() {
        std::vector<Widget*> controls;
        for (Widget* widget : Use<Widgets>().Visible()) {
            // Visible is not the same as reachable: CanTap is not asked, so the finger may land on
            // whatever covers the control.
            if (widget->Object().Get<Control>()) controls.push_back(widget);
        }
        // With nothing to choose from, a tap anywhere also avoids drawing an index into an empty
        // list.
        if (controls.empty()) return player.Tap(Point());
        player.Tap(controls[dice.Range(0, static_cast<int>(controls.size()))]->ScreenRect().Center());
    }

    void UseSomethingNear() {
        constexpr float kNear = 14;
        if (!IsAtLeisure()) return;
        std::vector<Interactable*> things = FindAll<Interactable>();
        const Vec3 here = CurrentBody().Object().Position();
        std::erase_if(things, [&](const Interactable* thing) {
            return distance(thing->Object().Position(), here) > kNear;
        });
        if (things.empty()) return;
        // The position is copied before the walk, because frames run during it and the thing may
        // be gone by the end.
        const Vec3 goal = things[dice.Range(0, static_cast<int>(things.size()))]->Object().Position();
        const double until = Time::RealNow() + kLongestWalk;
        Attempt([&] {
            WalkTo(player, goal, 1.3f, [&] { return Time::RealNow() > until; });
            LookAtPoint(player, goal + kUp * dice.Range(0.0f, 0.4f));
            Press("E");
        });
    }

    void StepBackTowardsPlay() {
        // The first reachable entry wins, so "Resume" goes before "Continue" when both can be
        // tapped. With none reachable, Escape is pressed only while the mouse is free; a captured
        // mouse is left as it is.
        if (const auto* way = std::ranges::find_if(kWaysBack, CanTap); way != std::end(kWaysBack)) {
            TapWidget(player, std::string(*way));
        } else if (!Use<Input>().MouseCaptured()) {
            Press("Escape");
        }
    }

    /// The secret world holds the save button for the whole visit, which ends only by one of its exits.
    void StepOutOfTheSecretWorld() {
        const SceneObject* exit = FindObject("Secret world/Left exit");
        if (!exit || !exit->IsActive()) return;
        const double until = Time::RealNow() + kLongestWalk;
        Attempt([&] {
            // Asked inside the errand, so that a failed step while finding the body ends only this
            // try.
            if (!CurrentBody().IsControllable()) return;
            WalkTo(player, exit->Position(), 1.3f, [&] { return Time::RealNow() > until; });
            LookAtPoint(player, AimPoint(*exit));
            Press("E");
        });
    }

    bool CanLookAround() {
        const Vec2 before = CurrentBody().LookAngles();
        Use<Input>().FeedMouseMotion(Vec2(0), Vec2(200, 0));
        // The angles are compared after two frames, and leisure is asked again because those
        // frames may have ended it.
        player.Step(2);
        return IsAtLeisure() && CurrentBody().LookAngles() != before;
    }

    // Borrowed from the caller, so the player must outlive the monkey.
    Player& player;
    RandomSequence dice;
};

}  // namespace

void RunMonkey(Player& player, float seconds) {
    // The script's standing orders, such as guarding, would take the hands out of the monkey's.
    player.standingOrder = {};
    Monkey monkey(player);
    monkey.Play(seconds);
    monkey.Settle();
}

}  // namespace hm::autoplay
