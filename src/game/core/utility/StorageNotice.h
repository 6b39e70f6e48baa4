#pragma once

#include "platform/scene/Component.h"

namespace hm {

class Text;

/// Shows `notice` while storage refuses what the game keeps (a full disk, a profile that takes no file, a
/// profile that another game has open), so that the player knows that progress, coins or settings are not
/// being kept; and, for a while, when the settings or the saved run could not be read and were set aside.
class StorageNotice final : public Component {
public:
    /// How long, in seconds of real time on any screen, the player is shown that files were set aside.
    static constexpr double kTellingSeconds = 12;

    static void Describe(Type<StorageNotice>& type);

    void OnFrame() override;

private:
    Ref<SceneObject> notice;
    Ref<Text> words;
    std::string shownTerm;
};

}  // namespace hm
