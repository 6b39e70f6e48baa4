#pragma once

#include <map>

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneEvent.h"

namespace hm {

/// A component whose values data can change for as long as a character is in a state, such as "Crouch". It
/// begins linked to the character on or above its object, if there is one.
class StateBehaviour : public Component {
public:
    static void Describe(Type<StateBehaviour>& type);

    /// Leaves the states of the earlier character and enters those that `character`, which may be null, is
    /// in.
    void LinkStates(SceneObject* character);

    void OnCreate() override;

private:
    struct Response {
        static void Describe(Fields<Response>& fields);

        SceneEvent enter;
        SceneEvent leave;
        bool entered = false;
    };

    void Respond(std::string_view state, bool on);

    std::map<std::string, Response, std::less<>> states;
    Lifetime link;
};

}  // namespace hm
