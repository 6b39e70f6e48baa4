#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace hm {

class Text;

/// Stands in for an advertisement where no network is connected: a plain notice with a countdown. Made when
/// shown and destroyed when it closes.
class AdvertisementPanel final : public Component {
public:
    static void Describe(Type<AdvertisementPanel>& type);

    /// `closed` learns whether the countdown ran out, or the player closed the panel before. The countdown
    /// speaks of a reward only on a panel that stands for a rewarded advertisement.
    void Show(bool rewarded, std::function<void(bool watched)> closed);
    /// Closes it early.
    void Close() { Finish(false); }

private:
    Routine CountDown();
    void Finish(bool watched);

    Ref<Text> countdown;
    int seconds = 5;  ///< How long it stands, in real seconds.
    std::function<void(bool)> onClosed;
    bool rewarding = false;
};

}  // namespace hm
