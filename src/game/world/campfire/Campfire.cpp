/*
 * Runs a campfire from kit to burning to burnt out. Interact takes the character's input and
 * offers choices; each choice ends in ButtonPressed or AwaitSetFire, which give the input back.
 * Lighting passes from TrySetFire through AwaitSetFire to Opened and SetFire, where the first
 * piece of wood is consumed. OnFrame then burns the inventory piece by piece until none is left.
 * The state that outlives a session sits in campfireSavedParameters, and ShowLoadedState rebuilds
 * the scene from it.
 */
#include "game/world/campfire/Campfire.h"

#include "game/HUDManager/GlobalHUD.h"
#include "game/Save/CampfireSaver.h"
#include "game/Save/SaveManager.h"
#include "game/core/GlobalCache.h"
#include "game/player/bodies/SwitchCharacter.h"
#include "game/player/inventory/chest/ChestInteract.h"
#include "game/ui/popup/CreateButtonsListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/character/CharacterEvents.h"
#include "platform/character/health/Health.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/ItemPickup.h"
#include "platform/inventory/screens/ChestMenu.h"
#include "platform/localisation/Localisation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/radar/Radar.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

constexpr int kBurningLayer = 6;
constexpr int kColdLayer = 0;
constexpr int kFirstBranches = 10;
constexpr float kDamagePerStep = 0.1f;

bool IsSnowmanCurrent() {
    return SwitchCharacter::CurrentCharacter() == SwitchCharacter::Characters::Snowman;
}

}  // namespace

HM_COMPONENT(Campfire);

void Campfire::Describe(Type<Campfire>& type) {
    type.Base<Progressor>()
        .Field("soundOnSetFire", &Campfire::soundOnSetFire)
        .Field("startParticlesObject", &Campfire::startParticlesObject)
        .Field("particlesObject", &Campfire::particlesObject)
        .Field("dialogTexts", &Campfire::dialogTexts, IsTerm)
        .Field("audioClips", &Campfire::audioClips)
        .Field("campfireSavedParameters", &Campfire::campfireSavedParameters)
        .Field("campfireItemDefinition", &Campfire::campfireItemDefinition)
        .Field("branchItemDefinition", &Campfire::branchItemDefinition)
        .Field("woodItemCategory", &Campfire::woodItemCategory)
        .Field("thoughtsIcon", &Campfire::thoughtsIcon)
        .Field("startWoodTimerInSeconds", &Campfire::startWoodTimerInSeconds, Positive)
        .Field("m_ChestMenu", &Campfire::m_ChestMenu);
}

// The three siblings are used without null checks once OnCreate has fetched them, and so are both
// effects, so missing ones are reported here.
void Campfire::OnRead(Reader& reader, const Node& node) {
    Progressor::OnRead(reader, node);
    if (!Object().Get<hm::Inventory>() || !Object().Get<CampfireSaver>() || !Object().Get<AudioSource>())
        reader.Error(node, "needs an Inventory, a CampfireSaver and an AudioSource beside it");
    if (!startParticlesObject || !particlesObject) reader.Error(node, "needs both of its effects");
}

// Offers depend on the state: an unlit kit gives SetFire and Pickup, a burning fire gives the
// thoughts and Open, a burnt-out one gives SetFire and Open. Input is taken only after the pop-up
// is known to exist, since its buttons are what give it back.
void Campfire::Interact(SceneObject& character) {
    CreateButtonsListener* choices = CreateButtonsListener::Instance();
    if (!choices) return;
    user = character;
    SuspendInput(character);
    CanInteractBool = false;
    const auto offer = [&](const CreateButtonsListener::Face& face, void (Campfire::*action)()) {
        choices->CreateButton(*this, std::bind_front(action, this), face);
    };
    if (campfireSavedParameters.isFire) {
        offer(thoughtsIcon, &Campfire::TextDialog);
    } else {
        offer("SetFire", &Campfire::TrySetFire);
    }
    if (!campfireSavedParameters.isFire && campfireSavedParameters.firstTime) {
        offer("Pickup", &Campfire::Pickup);
    } else {
        offer("Open", &Campfire::OpenInventory);
    }
    choices->CreateCancelButton(*this, std::bind_front(&Campfire::Cancel, this), "Cancel");
}

// Reached from the menu, and from OnStart for a fire that data presets as burning. Only the preset
// case can meet isFire with firstTime already cleared; it skips the hold and lights at once.
void Campfire::TrySetFire() {
    if (campfireSavedParameters.firstTime) {
        // The branches go in before the hold because SetFire looks for wood when the hold ends.
        m_Inventory->Add(branchItemDefinition, kFirstBranches);
        AwaitSetFire();
    } else if (!CheckWood()) {
        ButtonPressed();
        GlobalHUD::Notification("No Wood");
    } else if (campfireSavedParameters.isFire) {
        StartWoodTimer();
        LoadSetFire();
    } else {
        AwaitSetFire();
    }
}

void Campfire::TextDialog() {
    ButtonPressed();
    // The counter runs on and the remainder picks the text: with three texts the order is 0, 1, 2,
    // 0. The empty check also keeps the remainder from dividing by zero.
    if (!dialogTexts.empty()) GlobalHUD::Dialog(dialogTexts[textID++ % dialogTexts.size()]);
}

void Campfire::OpenInventory() {
    // The chest needs the inventory of the body that interacted. Without one, the controls are
    // simply handed back.
    if (auto* client = user ? user->Get<hm::Inventory>() : nullptr) return Open(*client);
    ButtonPressed();
}

void Campfire::Pickup() {
    ButtonPressed();
    auto* pickup = Object().Get<ItemPickup>();
    if (pickup && user && !IsSnowmanCurrent()) pickup->GiveTo(*user);
}

void Campfire::Open(hm::Inventory& client) {
    // Gives back what Interact took before SuspendInput records the client, because only one
    // suspended body is remembered. It also leaves the player in control if there is no menu.
    ButtonPressed();
    if (!m_ChestMenu) return log::Warning("Chest Menu is null.");
    SuspendInput(client.Object());
    isOpen = true;
    OpenChestPanels(*m_ChestMenu, *this, client);
    OnOpen.Raise(client);
}

void Campfire::Close() {
    ButtonPressed();
    isOpen = false;
    OnClose.Raise();
}

void Campfire::RestoreInventory(const StoredValue& data) const {
    if (data != StoredValue()) campfireSaver->DeserializeAndLoadSaveData(data);
}

// Leaves the wood timer and firstTime alone, so a loaded fire goes on with the remaining time in
// its record.
void Campfire::LoadSetFire() {
    campfireSavedParameters.isFire = true;
    FixInPlace();
    particlesObject->SetActive(true);
    Object().SetLayer(kBurningLayer);
}

void Campfire::ShowLoadedState() {
    if (campfireSavedParameters.isFire) return LoadSetFire();
    StopFire();
    // A burnt-out fire must not become portable again, while a kit that was never lit keeps its
    // pickup.
    if (!campfireSavedParameters.firstTime) FixInPlace();
}

void Campfire::OnCreate() {
    Progressor::OnCreate();
    audioSource = Object().Get<AudioSource>();
    campfireSaver = Object().Get<CampfireSaver>();
    m_Inventory = Object().Get<hm::Inventory>();
    Object().Bus(kOnTriggerStay).Subscribe(*this, [this](Collider& other) { Scorch(other); });
}

void Campfire::OnStart() {
    Progressor::OnStart();
    if (!m_ChestMenu && GlobalCache::Instance()) m_ChestMenu = GlobalCache::Instance()->ChestMenu();
    if (campfireSavedParameters.isFire && !SaveManager::SaveExists()) TrySetFire();
    // Taken after the preset fire has had its chance to consume a piece, so the record matches
    // what is left in the inventory.
    campfireSavedParameters.serializationData = campfireSaver->SerializeSaveData();
    Radar::Rescan();
}

// Each piece leaves the inventory when it starts to burn, so the fire goes out only when a timer
// ends with no wood left. With the default 50 seconds, three pieces last about 150 seconds.
void Campfire::OnFrame() {
    if (!campfireSavedParameters.woodFired) return;
    campfireSavedParameters.woodTimerInSeconds -= Time::Delta();
    if (campfireSavedParameters.woodTimerInSeconds > 0) return;
    campfireSavedParameters.woodFired = false;
    if (CheckWood()) {
        StartWoodTimer();
    } else {
        StopFire();
    }
}

void Campfire::Opened() {
    ButtonPressed();
    SetFire();
}

// Returns the controls but leaves CanInteractBool false, so the menu stays shut until Opened runs.
void Campfire::AwaitSetFire() {
    RestoreInput();
    startParticlesObject->SetActive(true);
    StartOpen();
}

void Campfire::SetFire() {
    startParticlesObject->SetActive(false);
    // Wood is looked for again because the piece is taken only now, not when the choice was made.
    if (!CheckWood()) return;
    StartWoodTimer();
    // The exchange makes this happen on the first lighting alone. With firstTime cleared, Interact
    // offers Open instead of Pickup from then on.
    if (std::exchange(campfireSavedParameters.firstTime, false)) m_Inventory->Remove(campfireItemDefinition);
    LoadSetFire();
    audioSource->PlayOnce(soundOnSetFire);
}

void Campfire::StopFire() {
    campfireSavedParameters.isFire = false;
    particlesObject->SetActive(false);
    Object().SetLayer(kColdLayer);
}

// Changes nothing when there is no wood, so callers check first. The timer restarts at its full
// length.
void Campfire::StartWoodTimer() {
    const ItemDefinition* wood = FirstWood();
    if (!wood) return;
    m_Inventory->Remove(wood);
    campfireSavedParameters.woodFired = true;
    campfireSavedParameters.woodTimerInSeconds = startWoodTimerInSeconds;
}

// Returns the definition, not the stack, so the result does not depend on the stack surviving the
// removal that follows.
const ItemDefinition* Campfire::FirstWood() const {
    for (const ItemStack& stack : m_Inventory->Stacks()) {
        if (&stack.item->Category() == woodItemCategory) return stack.item;
    }
    return nullptr;
}

// May be called repeatedly, on each lighting and load: a pickup that is already gone is skipped.
void Campfire::FixInPlace() const {
    if (auto* pickup = Object().Get<ItemPickup>()) Destroy(*pickup);
    if (auto* body = Object().Get<RigidBody>()) body->SetKinematic(true);
}

// Runs for each trigger-stay event, so harm builds up with time: 100 events cost 10 health. The
// Health is sought in the parents because the collider may belong to a limb.
void Campfire::Scorch(const Collider& other) const {
    if (!campfireSavedParameters.isFire || other.IsTrigger() || IsSnowmanCurrent()) return;
    auto* health = other.Object().GetInParents<Health>();
    if (!health || !health->IsAlive()) return;
    health->Damage(kDamagePerStep);
    // A clip that is still playing is left to finish instead of being restarted at every step.
    if (audioSource->IsPlaying() || audioClips.empty()) return;
    audioSource->SetClip(Random::Pick(audioClips));
    audioSource->Play();
}

void Campfire::SuspendInput(SceneObject& body) {
    suspended = body;
    body.Bus(kOnEnableGameplayInput).Raise(false);
}

// The exchange forgets the body, so a second call does nothing.
void Campfire::RestoreInput() {
    // Only what it took: by the end of the lighting, something else may hold the controls.
    if (SceneObject* body = std::exchange(suspended, nullptr)) body->Bus(kOnEnableGameplayInput).Raise(true);
}

// Ends an interaction: the controls return and the fire can be used again.
void Campfire::ButtonPressed() {
    RestoreInput();
    CanInteractBool = true;
}

}  // namespace hm
