#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/services/GameServices.h"

namespace hm {

class Text;

/// The screen that lists the catalogue with the player's progress. It is made when shown and destroyed when
/// closed.
class AchievementsView final : public Component {
public:
    static void Describe(Type<AchievementsView>& type);

    void Show(const std::vector<AchievementProgress>& progress, bool signedIn, std::function<void()> closed);
    void Close();

private:
    Template card;
    Ref<SceneObject> cards;
    Ref<Text> summary;
    Ref<SceneObject> whileSignedOut;
    std::function<void()> onClosed;
};

}  // namespace hm
