/*
 * Keeps two parts of the HUD in step with the attached character's attributes. Attaching
 * subscribes to value updates and then passes the present values through the same handler,
 * OnUpdateValue. That handler switches the shield's background, and starts or stops the heart's
 * pulse as health crosses the limit. tweenHeart doubles as the record of whether the pulse is
 * running.
 */
#include "platform/character/CharacterEvents.h"
#include "platform/character/camera/CharacterMonitor.h"
#include "platform/character/health/AttributeManager.h"
#include "platform/scene/Type.h"
#include "platform/tween/PoseTweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/WidgetTweens.h"

namespace hm {
namespace {

/// Shows the shield's part of the HUD only while there is a shield, and lets the heart beat when death is
/// near.
class AttributeHelper final : public CharacterMonitor {
public:
    static void Describe(Type<AttributeHelper>& type) {
        type.Base<CharacterMonitor>()
            .Field("backgroundShield", &AttributeHelper::backgroundShield)
            .Field("heartImage", &AttributeHelper::heartImage)
            .Field("shieldAttributeName", &AttributeHelper::shieldAttributeName)
            .Field("healthAttributeName", &AttributeHelper::healthAttributeName);
    }

private:
    // The limit itself counts as low: 15 starts the pulse, 15.5 does not.
    static constexpr float kLowHealth = 15;
    static constexpr float kBeatSeconds = 1;
    static constexpr float kFaintAlpha = 0.5f;
    static constexpr float kSmallScale = 0.7f;

    void OnAttachCharacter(SceneObject* character) override {
        CharacterMonitor::OnAttachCharacter(character);
        auto* attributeManager = character ? character->Get<AttributeManager>() : nullptr;
        if (!attributeManager) return;
        character->Bus(kOnAttributeUpdateValue).Subscribe(WhileAttached(), [this](Attribute& attribute) {
            OnUpdateValue(attribute);
        });
        // Applies the present values at once, so the HUD does not wait for the first change.
        for (const std::string& name : {shieldAttributeName, healthAttributeName}) {
            if (const Attribute* attribute = attributeManager->GetAttribute(name)) OnUpdateValue(*attribute);
        }
    }

    void OnUpdateValue(const Attribute& attribute) {
        if (attribute.Name() == shieldAttributeName && backgroundShield)
            backgroundShield->SetActive(attribute.Value() > 0);
        if (attribute.Name() != healthAttributeName || !heartImage) return;
        const bool low = attribute.Value() <= kLowHealth;
        // The running check keeps further damage, say from 12 to 9, from starting the beat over.
        if (low && !tweenHeart.IsRunning()) StartPulse();
        if (!low && tweenHeart.IsRunning()) StopPulse();
    }

    void StartPulse() {
        const auto pulse = [](Tween beat) {
            // Each loop runs one way, so a full beat from 1 to the low value and back takes two
            // loops, or 2 seconds.
            return beat.Ease(Easing::Linear).Loops(Tween::kEndless, LoopMode::BackAndForth);
        };
        SceneObject& heart = heartImage->Object();
        tween::Rewind(*heartImage);
        tween::Rewind(heart);
        // Only the alpha tween is stored; the scale tween starts alongside it with the same length
        // and stands for the same state.
        tweenHeart = pulse(tween::Alpha(*heartImage, kFaintAlpha, kBeatSeconds).From(1));
        pulse(tween::Scale(heart, Vec3(kSmallScale), kBeatSeconds).From(Vec3(1)));
    }

    void StopPulse() {
        // Endless tweens would not finish by themselves, so both are ended before the heart goes
        // back to full alpha and size. The returning tweens are not stored in tweenHeart, so they
        // do not count as a pulse.
        tweenHeart.Kill();
        tween::Kill(heartImage->Object());
        tween::Alpha(*heartImage, 1, kBeatSeconds);
        tween::Scale(heartImage->Object(), Vec3(1), kBeatSeconds);
    }

    Ref<SceneObject> backgroundShield;
    Ref<Image> heartImage;
    std::string shieldAttributeName = "Shield";
    std::string healthAttributeName = "Health";
    Tween tweenHeart;
};

}  // namespace

HM_COMPONENT(AttributeHelper);

}  // namespace hm
