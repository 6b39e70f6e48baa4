#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace hm {

/// The consent form of this device: the player agrees to personalised advertising or declines it. Made when
/// shown and destroyed when answered.
class ConsentPanel final : public Component {
public:
    static void Describe(Type<ConsentPanel>& type);

    void Show(std::function<void(bool agreed)> answered) { onAnswered = std::move(answered); }
    void Agree() { Answer(true); }
    void Decline() { Answer(false); }

private:
    void Answer(bool agreed);

    std::function<void(bool)> onAnswered;
};

}  // namespace hm
