#pragma once

#include "platform/scene/Component.h"

namespace hm {

struct AchievementDescription;
class Image;
class Text;

/// Shows one achievement: a row of the view, or the notice of an unlock. Every part is optional.
class AchievementCard final : public Component {
public:
    static void Describe(Type<AchievementCard>& type);

    void Show(const AchievementDescription& description, double percent);

private:
    Ref<Text> title;
    Ref<Text> text;
    Ref<Image> icon;
    Ref<SceneObject> whileLocked;
    Ref<SceneObject> whileUnlocked;
    Ref<SceneObject> whileCounting;  ///< Shown for a locked achievement that is reached in steps.
    Ref<Text> count;
    Ref<Image> bar;
};

}  // namespace hm
