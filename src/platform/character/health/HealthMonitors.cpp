/*
 * Two widgets that follow a character by listening to its events and drawing when one arrives.
 * Both let the base class attach first and then subscribe with `WhileAttached()`. One redraws a
 * bar and a figure from the attribute that changed; the other restarts a fade at each hurt.
 */
#include <cmath>

#include "platform/character/CharacterEvents.h"
#include "platform/character/camera/CharacterMonitor.h"
#include "platform/character/health/AttributeManager.h"
#include "platform/scene/Type.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetTweens.h"

namespace hm {
namespace {

/// Shows one attribute of the followed character as a bar and a number.
class AttributeGauge final : public CharacterMonitor {
public:
    static void Describe(Type<AttributeGauge>& type) {
        type.Base<CharacterMonitor>()
            .Field("attribute", &AttributeGauge::attributeName)
            .Field("bar", &AttributeGauge::bar)
            .Field("figure", &AttributeGauge::figure);
    }

private:
    void OnAttachCharacter(SceneObject* character) override {
        CharacterMonitor::OnAttachCharacter(character);
        auto* attributes = character ? character->Get<AttributeManager>() : nullptr;
        // No character, no attribute manager and no attribute of that name all end the same way:
        // nothing is subscribed, and the widgets keep what they showed last.
        const Attribute* attribute = attributes ? attributes->GetAttribute(attributeName) : nullptr;
        if (!attribute) return;
        // The event comes for whichever attribute changed, hence the test by name.
        character->Bus(kOnAttributeUpdateValue).Subscribe(WhileAttached(), [this](const Attribute& changed) {
            if (changed.Name() == attributeName) Show(changed);
        });
        // The event tells only of changes, so the present value has to be drawn once here.
        Show(*attribute);
    }

    // A value of 24.3 out of 100 fills the bar to 0.243 and reads 25.
    void Show(const Attribute& attribute) const {
        if (bar) bar->SetFillAmount(attribute.Value() / attribute.MaxValue());
        // Rounded up, so that the living never read 0.
        if (figure) figure->SetText(std::to_string(static_cast<int>(std::ceil(attribute.Value()))));
    }

    std::string attributeName;
    Ref<Image> bar;
    Ref<Text> figure;
};

/// Lights up the `CanvasGroup` on its object whenever the followed character is hurt.
class DamageFlash final : public CharacterMonitor {
    static constexpr float kFadeSeconds = 0.7f;

    void OnAttachCharacter(SceneObject* character) override {
        CharacterMonitor::OnAttachCharacter(character);
        if (!character) return;
        character->Bus(kOnHealthDamage).Subscribe(WhileAttached(), [this](const DamageData&) {
            auto* group = Object().Get<CanvasGroup>();
            if (!group) return;
            // A second hit during a fade starts again from 1, without two tweens pulling at one
            // alpha.
            tween::Kill(*group);
            tween::Alpha(*group, 0, kFadeSeconds).From(1);
        });
    }
};

}  // namespace

HM_COMPONENT(AttributeGauge);
HM_COMPONENT(DamageFlash);

}  // namespace hm
