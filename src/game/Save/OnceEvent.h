#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneEvent.h"

namespace hm {

/// A scene event that can be set to fire a single time in a run. Its owner saves `wasInvoked`.
class OnceEvent {
public:
    /// Lists it as two fields: the calls and the once flag.
    template <class T>
    static void AddFields(Type<T>& type, std::string_view callsName, std::string_view onceName,
                          OnceEvent T::*member) {
        type.Field(callsName, member, IsCalls).Field(onceName, member, IsFlag);
    }

    /// Fires unless it is a once event that has fired.
    void Fire();
    /// After a load: fires again if it had fired and is not a once event.
    void Replay() const;

    friend void ReadValue(Reader& reader, const Node& node, OnceEvent& event);

    bool wasInvoked = false;

private:
    static void IsCalls(Reader& reader, const Node& node);
    static void IsFlag(Reader& reader, const Node& node);

    SceneEvent calls;
    bool once = false;
};

}  // namespace hm
