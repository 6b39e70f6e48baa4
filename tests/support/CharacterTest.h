#pragma once

#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/input/Input.h"
#include "support/EngineTest.h"

namespace hm {

/// A player's body named "Body" at the origin, a camera on it and a floor, on real physics.
class CharacterTest : public EngineTest {
protected:
    /// `objects` are further list items of the scene, and `components` further ones of the body, in flow
    /// style.
    void LoadBody(const std::string& objects = "", const std::string& components = "");

    static CharacterLocomotion& Body() { return Get<CharacterLocomotion>("Body"); }
    static Vec3 Feet() { return Object("Body").Position(); }
    /// Holds or lifts a key: W walks, E acts, C crouches and Left Shift sprints.
    static void SetKey(std::string_view name, bool down) { Use<Input>().FeedKey(*KeyNamed(name), down); }
    void Press(std::string_view name);
    /// Walks along the world's `yaw` for a time.
    void Walk(float yaw, float seconds);
};

}  // namespace hm
