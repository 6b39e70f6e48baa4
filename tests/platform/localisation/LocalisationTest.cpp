/*
 * Checks term lookup, placeholder filling and the notice sent when the language changes.
 */
#include "platform/localisation/Localisation.h"

#include "support/EngineTest.h"

namespace hm {
namespace {

using Translation = EngineTest;

TEST_F(Translation, FollowsTheLanguageAndShowsAMissingTermAsItself) {
    AddData(R"(
        terms Test:
          Count: {en: "{0} of {1} {2}", ru: "{1}: {0}"}
        language en: English
        language ru: Русский
    )");
    Lifetime owner;
    int changes = 0;
    Localisation::OnLanguageChanged().Subscribe(owner, [&] { ++changes; });
    // Placeholder {2} has no argument and stays as written, and an argument that looks like a
    // placeholder is not filled in again.
    EXPECT_EQ(Localisation::Format("Count", 3, "{0}"), "3 of {0} {2}");
    EXPECT_FALSE(Localisation::SetLanguageCode("xx"));
    EXPECT_TRUE(Localisation::SetLanguageCode("ru"));
    // Choosing the current language again succeeds but sends no second notice.
    EXPECT_TRUE(Localisation::SetLanguageCode("ru"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localisation::Format("Count", 3, 4), "4: 3");
    EXPECT_EQ(Localisation::Translate("Lost"), "Lost");
    // Asking twice shows that a missing term is logged only once.
    EXPECT_EQ(Localisation::Translate("Lost"), "Lost");
    EXPECT_EQ(Logged("Lost"), 1);
}

}  // namespace
}  // namespace hm
