/*
 * Each verb here takes its arguments from the script's words in the order they stand and turns
 * them into input or settings for the player. Keys and text go straight to `Input`, followed by a
 * step of the player, while touches and swipes go through the player's own gestures.
 */
#include "autoplay/Player.h"
#include "autoplay/Vocabulary.h"
#include "platform/localisation/Localisation.h"
#include "platform/render/Screen.h"

namespace hm::autoplay {
namespace {

Key TakeKey(Words& words) {
    const std::string& name = words.Text();
    const std::optional<Key> key = KeyNamed(name);
    if (!key) Fail("there is no key '{}'", name);
    return *key;
}

/// Two shares of the screen, from its bottom left corner.
Vec2 TakePoint(Words& words) {
    // Braces evaluate from left to right, so the first number is the share of the width: `0.5
    // 0.25` on a 1280 by 720 screen gives (640, 180).
    return Vec2{words.Number(), words.Number()} * Use<Screen>().Size();
}

// The step after each change keeps a press and its release apart, even when `press` holds for 0
// seconds.
void SetKey(Player& player, Key key, bool down) {
    Use<Input>().FeedKey(key, down);
    player.Step();
}

const Verb kWait("wait", [](Player& player, Words& words) { player.Wait(words.Number()); });

const Verb kPress("press", [](Player& player, Words& words) {
    const Key key = TakeKey(words);
    SetKey(player, key, true);
    player.Wait(words.NumberAfter("for", 0));
    SetKey(player, key, false);
});

// The key stays down across the following steps until something feeds its release, such as
// `key-up`.
const Verb kKeyDown("key-down", [](Player& player, Words& words) { SetKey(player, TakeKey(words), true); });
const Verb kKeyUp("key-up", [](Player& player, Words& words) { SetKey(player, TakeKey(words), false); });

const Verb kType("type", [](Player& player, Words& words) {
    Use<Input>().FeedText(words.Text());
    player.Step();
});

const Verb kTouch("touch", [](Player& player, Words& words) { player.Tap(TakePoint(words)); });

const Verb kSwipe("swipe", [](Player& player, Words& words) {
    const Vec2 from = TakePoint(words);
    const Vec2 to = TakePoint(words);
    player.Drag(from, to, words.NumberAfter("for", 0.3f));
});

const Verb kScreen("screen", [](Player& player, Words& words) {
    const Vec2 size{words.Number(), words.Number()};
    // Checked before the casts, which cut off fractions: 0.5 would become a width of 0.
    if (size.x < 1 || size.y < 1) Fail("a screen needs a size");
    player.ResizeScreen(static_cast<int>(size.x), static_cast<int>(size.y));
    player.Step();
});

const Verb kScreenshot("screenshot", [](Player& player, Words& words) {
    std::string name = words.Text();
    // With `labelled`, `menu` at 1280 by 720 in a language coded `en` becomes `menu-1280x720-en`.
    if (words.Take("labelled"))
        name +=
            fmt::format("-{}x{}-{}", Use<Screen>().width, Use<Screen>().height, Localisation::LanguageCode());
    player.Screenshot(name);
});

const Verb kRestart("restart", [](Player& player, Words& words) {
    // The profile is set before the restart; without `on` it stays as it was.
    if (words.Take("on")) player.options.game.profile = player.Scratch(words.Text());
    player.Restart();
});

const Verb kAllow("allow",
                  [](Player& player, Words& words) { player.allowedComplaints.push_back(words.Text()); });

}  // namespace
}  // namespace hm::autoplay
