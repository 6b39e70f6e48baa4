/*
 * Checks that an event's listeners can change its list of listeners while it is being raised.
 */
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <optional>

namespace hm {
namespace {

TEST(Event, ListenersMayJoinLeaveAndEndDuringADispatch) {
    Event<int> event;
    Lifetime first, leaver, joiner;
    std::optional<Lifetime> mortal(std::in_place);
    std::string heard;
    event.Subscribe(first, [&](int round) {
        heard += 'f';
        event.Unsubscribe(first);
        event.Unsubscribe(leaver);
        mortal.reset();
        // These three joiners stay silent in the current dispatch and are heard in the next, where
        // round is 0 and none are added.
        for (int i = 0; i < round; ++i) event.Subscribe(joiner, [&](int) { heard += 'j'; });
    });
    event.Subscribe(leaver, [&](int) { heard += 'l'; });
    event.Subscribe(*mortal, [&](int) { heard += 'm'; });
    event.Raise(3);
    EXPECT_EQ(heard, "f");
    event.Raise(0);
    EXPECT_EQ(heard, "fjjj");
}

}  // namespace
}  // namespace hm
