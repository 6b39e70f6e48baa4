#include <algorithm>

#include "game/Save/SaveManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/Scheduler.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/ItemPickup.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Type.h"

namespace hm {

/// A zone in which an apple that is left lying turns into something else.
class RottenApple final : public Component {
public:
    static void Describe(Type<RottenApple>& type) {
        type.Field("appleItemDefinition", &RottenApple::appleItemDefinition)
            .Field("spawnAfterTransformation", &RottenApple::spawnAfterTransformation)
            .Field("soundOnSpawn", &RottenApple::soundOnSpawn)
            .Field("transformationTime", &RottenApple::transformationTime, NotNegative);
    }

    void OnEnable() override {
        Object().Bus(kOnTriggerEnter).Subscribe(WhileEnabled(), [this](const Collider& other) {
            OnEnter(other.Object());
        });
    }

private:
    static constexpr float kGapSeconds = 0.1f;

    void OnEnter(SceneObject& entered) {
        const auto* inventory = entered.Get<Inventory>();
        // The player carries apples too.
        if (!inventory || !entered.Get<ItemPickup>() || !inventory->Has(appleItemDefinition)) return;
        // An apple that is taken ends this span, so the pool's next use of its object starts afresh.
        const Lifetime& lying = inventory->WhileEnabled();
        std::erase_if(currentObjects, [](const Watch& each) { return !each.IsAlive(); });
        if (std::ranges::any_of(currentObjects, [&](const Watch& each) { return each.Watches(lying); }))
            return;
        currentObjects.push_back(lying.MakeWatch());
        Delay(*this, transformationTime, [this, &entered, watch = lying.MakeWatch()] {
            if (watch.IsAlive()) Transform(entered);
        });
    }

    void Transform(SceneObject& apple) {
        // A save between the apple's going and its product's coming would hold neither.
        SaveManager::SetStateSaveButton(false);
        Delay(*this, kGapSeconds, [this, position = apple.Position(), rotation = apple.Rotation()] {
            for (const Template& product : spawnAfterTransformation) Pool::Take(product, position, rotation);
            Use<Audio>().PlayAt(soundOnSpawn, position);
            SaveManager::SetStateSaveButton(true);
        });
        Pool::Return(apple);
    }

    const ItemDefinition* appleItemDefinition = nullptr;
    std::vector<Template> spawnAfterTransformation;
    const AudioClip* soundOnSpawn = nullptr;
    float transformationTime = 20;
    std::vector<Watch> currentObjects;
};

HM_COMPONENT(RottenApple);

}  // namespace hm
