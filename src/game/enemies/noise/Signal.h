#pragma once

#include "platform/scene/Component.h"

namespace hm {

/// A noise that the world makes at its object.
class Signal final : public Component {
public:
    static inline Event<Vec3> onSignalAction;

    static void Describe(Type<Signal>& type);

    /// Also releases one hold of the save button, which whatever sets the signal off has taken.
    void SignalAction() const;
};

}  // namespace hm
