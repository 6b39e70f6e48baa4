/*
 * Runs a lantern through a cycle of breaking, waiting and mending. `Death` breaks it and starts a
 * countdown; `OnFrame` runs that down, and when it ends either mends the lantern or starts the
 * wait again. `SetBroken` is the one place that switches the glow, the parts and the visibility
 * check together, and breaking, mending and loading all go through it.
 */
#include "game/Save/BaseSaver.h"
#include "game/core/GlobalCache.h"
#include "game/core/sound/TAudioManager.h"
#include "game/ui/effects/Visible.h"
#include "platform/audio/AudioClip.h"
#include "platform/character/health/AttributeManager.h"
#include "platform/character/health/Health.h"
#include "platform/core/Time.h"
#include "platform/quests/ObjectStateSaver.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Type.h"

namespace hm {

/// A lantern that can be broken, and that mends itself while the player is far off and not looking.
class Lantern final : public BaseSaver {
public:
    static void Describe(Type<Lantern>& type) {
        type.Base<BaseSaver>()
            .Field("disableOnDeath", &Lantern::disableOnDeath)
            .Field("enableOnDeath", &Lantern::enableOnDeath)
            .Field("deathSound", &Lantern::deathSound)
            .Field("meshRendererLantern", &Lantern::meshRendererLantern)
            .Field("indexMaterial", &Lantern::indexMaterial, NotNegative)
            .Field("timeToCheck", &Lantern::timeToCheck, Positive)
            .Field("distanceToRespawn", &Lantern::distanceToRespawn, NotNegative)
            .Operation("Death", &Lantern::Death);
    }

    // `OnCreate` and `SetBroken` use these parts without a null check, so their absence is
    // reported while the data is read.
    void OnRead(Reader& reader, const Node& node) {
        if (!Object().Get<Health>()) reader.Error(node, "needs a Health beside it");
        if (!meshRendererLantern || !meshRendererLantern->Object().Get<Visible>())
            reader.Error(node, "needs a meshRendererLantern with a Visible beside it");
    }

    void Death() {
        if (TAudioManager* sounds = TAudioManager::Instance())
            sounds->PlayOneShot(Object().Position(), deathSound);
        SetBroken(true);
        timer = timeToCheck;
    }

    void Respawn() { SetBroken(false); }

    void OnCreate() override {
        health = Object().Get<Health>()->HealthAttribute();
        visible = meshRendererLantern->Object().Get<Visible>();
        // The visibility check is needed only for mending, so it starts switched off; `SetBroken`
        // turns it on with the damage.
        visible->SetEnabled(false);
        if (auto* saver = Object().Get<ObjectStateSaver>()) saver->key = uniqueKey;
    }

    void OnFrame() override {
        constexpr float kMendedHealth = 5;
        if (!checkDistance) return;
        timer -= Time::Delta();
        if (timer > 0) return;
        if (!IsUnwatched()) {
            // The conditions are tested once per interval, not on every frame. With 6 seconds, a
            // lantern whose player is 30 metres away at the first look is looked at again about 6
            // seconds later.
            timer = timeToCheck;
            return;
        }
        // The dead cannot be healed.
        if (health) health->SetValue(health->Value() + kMendedHealth);
        Respawn();
    }

private:
    /// Going through the setters makes a load take effect, and changes nothing in a save.
    void ListSaved(const SavedValues& values) override {
        bool broken = checkDistance;
        values.Keep("checkDistance", broken);
        // On a save `Keep` leaves `broken` as it was, so nothing is switched. On a load the value
        // may differ, and the parts and the glow then follow it. This has to come before
        // `visibleEnabled` is restored below, since `SetBroken` sets that state too.
        if (broken != checkDistance) SetBroken(broken);
        values.Keep("timer", timer);
        if (health) {
            float value = health->Value();
            values.Keep("Health", value);
            health->SetValue(value);
        }
        bool watching = visible->IsEnabled();
        values.Keep("visibleEnabled", watching);
        visible->SetEnabled(watching);
    }

    void SetBroken(bool broken) {
        checkDistance = broken;
        // A material of its own, or every lantern in the town would go dark.
        meshRendererLantern->OwnMaterial(indexMaterial).SetEmitting(!broken);
        // The two lists are opposites: parts of the whole lantern go off as the broken ones come
        // on, and the reverse when it mends. Empty entries are skipped.
        for (SceneObject* part : disableOnDeath) {
            if (part) part->SetActive(!broken);
        }
        for (SceneObject* part : enableOnDeath) {
            if (part) part->SetActive(broken);
        }
        visible->SetEnabled(broken);
    }

    // Without a cache or a current character the answer is false, so the lantern stays broken and
    // waits on. The limit itself counts as far enough: at 40 metres exactly it may mend if it is
    // not visible.
    bool IsUnwatched() const {
        const GlobalCache* cache = GlobalCache::Instance();
        const SceneObject* body = cache ? cache->CurrentCharacter() : nullptr;
        return body && distance(body->Position(), Object().Position()) >= distanceToRespawn &&
               !visible->CurrentVisibleState();
    }

    std::vector<Ref<SceneObject>> disableOnDeath;
    std::vector<Ref<SceneObject>> enableOnDeath;
    const AudioClip* deathSound = nullptr;
    Ref<MeshRenderer> meshRendererLantern;
    int indexMaterial = 0;         ///< The one that glows.
    float timeToCheck = 6;         ///< Seconds between two looks at whether it may mend.
    float distanceToRespawn = 40;  ///< Metres.

    bool checkDistance = false;  ///< It is broken.
    float timer = 0;
    Attribute* health = nullptr;
    Ref<Visible> visible;
};

HM_COMPONENT(Lantern);

}  // namespace hm
