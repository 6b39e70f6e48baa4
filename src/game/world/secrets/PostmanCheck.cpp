/*
 * Takes the envelope from the player's inventory and plays a short delivery scene at the mailbox,
 * once per game. An inventory watcher decides when the mailbox can be used, and Interact removes
 * the envelope and starts the Deliver routine. The routine and the watcher share `activated`,
 * which is also saved, so a delivered envelope closes the offer for good.
 */
#include "game/Social/SocialAchievements.h"
#include "game/core/sound/OwnSound.h"
#include "game/player/inventory/FollowInventory.h"
#include "game/world/doors/Door.h"
#include "game/world/secrets/EasterEgg.h"
#include "platform/inventory/Inventory.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Type.h"

namespace hm {

/// The mailbox, offered while the player carries the envelope.
class PostmanCheck final : public ItemInfoSaver {
public:
    static void Describe(Type<PostmanCheck>& type) {
        type.Base<ItemInfoSaver>()
            .Field("ItemDefinitionEnvelope", &PostmanCheck::ItemDefinitionEnvelope)
            .Field("envelopeInMailbox", &PostmanCheck::envelopeInMailbox)
            .Field("enterEnvelopeSound", &PostmanCheck::enterEnvelopeSound)
            .Field("mailboxDoor", &PostmanCheck::mailboxDoor);
    }

    // Not usable until the watcher set up in OnEnable has seen the envelope.
    PostmanCheck() { CanInteractBool = false; }

    // `activated` is tested before Remove, so a mailbox already served takes no second envelope.
    // Nothing starts unless at least one envelope was really removed.
    void Interact(SceneObject& character) override {
        auto* inventory = character.Get<Inventory>();
        if (!activated && inventory && inventory->Remove(ItemDefinitionEnvelope) > 0) Start(Deliver());
    }

    void OnEnable() override {
        ItemInfoSaver::OnEnable();
        FollowInventory(WhileEnabled(), [this](const Inventory& inventory) {
            CanInteractBool = !activated && inventory.Has(ItemDefinitionEnvelope);
        });
    }

    void OnSave(const std::string& fileName, const SaveSettings& settings) override {
        ItemInfoSaver::OnSave(fileName, settings);
        // The envelope shows only while the flap closes, which a load does not take up again.
        settings.Save(uniqueKey + "envelopeInMailbox", !activated && IsActiveSelf(envelopeInMailbox));
        // A mailbox without a door or collider saves false here.
        settings.Save(uniqueKey + "doorCollider", DoorCollider() && DoorCollider()->IsEnabled());
    }

    void OnLoad(const std::string& fileName, const SaveSettings& settings) override {
        // The base load comes first because the lines below depend on the restored `activated`.
        ItemInfoSaver::OnLoad(fileName, settings);
        SetActive(envelopeInMailbox, !activated && settings.LoadOr(uniqueKey + "envelopeInMailbox", false));
        if (DoorCollider()) DoorCollider()->SetEnabled(settings.LoadOr(uniqueKey + "doorCollider", true));
        // Deliver is not resumed after a load, so a delivery saved before its door step gets the
        // door closed here.
        if (activated && mailboxDoor) mailboxDoor->CloseDoorStart();
    }

private:
    static constexpr float kStepSeconds = 1;

    void ListSaved(const SavedValues& values) override {
        values.Keep("CanInteractBool", CanInteractBool);
        values.Keep("activated", activated);
    }

    Collider* DoorCollider() const { return mailboxDoor ? mailboxDoor->Object().Get<Collider>() : nullptr; }

    // The envelope appears at once, the door starts closing after 1 second, and the envelope is
    // hidden after 2.
    Routine Deliver() {
        ReportEasterEgg("Postman");
        SocialAchievements::OpenAchievement("postman");
        CanInteractBool = false;
        // Set before the first wait, so a save made during the scene already counts as delivered.
        activated = true;
        SetActive(envelopeInMailbox, true);
        if (DoorCollider()) DoorCollider()->SetEnabled(false);
        PlayOnceOn(&Object(), enterEnvelopeSound);
        co_await Seconds(kStepSeconds);
        if (mailboxDoor) mailboxDoor->CloseDoorStart();
        co_await Seconds(kStepSeconds);
        SetActive(envelopeInMailbox, false);
    }

    const ItemDefinition* ItemDefinitionEnvelope = nullptr;
    Ref<SceneObject> envelopeInMailbox;
    const AudioClip* enterEnvelopeSound = nullptr;
    Ref<Door> mailboxDoor;
    bool activated = false;
};

HM_COMPONENT(PostmanCheck);

}  // namespace hm
