/*
 * Leads a crow through its scenes: it caws at random intervals, flies to a tree, is later placed
 * in the crypt, and finally flies off and is switched off. Scene operations trigger the steps, and
 * saved flags record which have begun. OnLoad replays the flags in story order, so a later step
 * overrides the pose set by an earlier one. Waypoint positions are gathered in OnCreate, before
 * either flight needs them.
 */
#include "game/world/ritual/Crow.h"

#include "game/HUDManager/GlobalHUD.h"
#include "game/HUDManager/HUDManager.h"
#include "game/QuestInfoSystem/QuestInfoSystem.h"
#include "game/Save/SaveManager.h"
#include "game/world/doors/Door.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Type.h"
#include "platform/tween/PoseTweens.h"

namespace hm {
namespace {

constexpr float kTreeFlightSeconds = 3;
constexpr float kLastFlightSeconds = 8;
constexpr float kDialogSeconds = 10;
constexpr float kObjectiveDelay = 1;

// Gives world positions in list order and leaves out unset waypoints, so the result can be shorter
// than the list.
std::vector<Vec3> PositionsOf(const std::vector<Ref<SceneObject>>& waypoints) {
    std::vector<Vec3> positions;
    for (const SceneObject* waypoint : waypoints) {
        if (waypoint) positions.push_back(waypoint->Position());
    }
    return positions;
}

}  // namespace

void Crow::Describe(Type<Crow>& type) {
    type.Base<BaseSaver>()
        .Field("crow", &Crow::crow)
        .Field("audioSourceCrow", &Crow::audioSourceCrow)
        .Field("soundCaw", &Crow::soundCaw)
        .Field("soundFlapping", &Crow::soundFlapping)
        .Field("soundRandomCaw", &Crow::soundRandomCaw)
        .Field("waypointsOnTree", &Crow::waypointsOnTree)
        .Field("crowStartTransformInCrypt", &Crow::crowStartTransformInCrypt)
        .Field("waypointsInCrypt", &Crow::waypointsInCrypt)
        .Field("cryptDoor", &Crow::cryptDoor)
        .Field("cemeteryDoor", &Crow::cemeteryDoor)
        .Field("crowTriggerBeforeCrypt", &Crow::crowTriggerBeforeCrypt)
        .Field("crowTriggerInsideCrypt", &Crow::crowTriggerInsideCrypt)
        .Field("rottenAppleInCrypt", &Crow::rottenAppleInCrypt)
        .Field("candleRottenAppleInCrypt", &Crow::candleRottenAppleInCrypt)
        .Field("minTimer", &Crow::minTimer, Positive)
        .Field("maxTimer", &Crow::maxTimer, Positive)
        .Operation("FlyingTreeStart", &Crow::FlyingTreeStart)
        .Operation("SetCrowInCrypt", &Crow::SetCrowInCrypt)
        .Operation("StartNewQuestFindNewRitualIngredient", &Crow::StartNewQuestFindNewRitualIngredient)
        .Operation("FlyingCryptStart", &Crow::FlyingCryptStart);
}

HM_COMPONENT(Crow);

void Crow::OnCreate() {
    crowPathWaypointsTreePosition = PositionsOf(waypointsOnTree);
    crowPathWaypointsCryptPosition = PositionsOf(waypointsInCrypt);
}

void Crow::OnStart() {
    timer = Random::Range(minTimer, maxTimer);
    countdownTimer = true;
}

void Crow::OnFrame() {
    // While the countdown is off, the first test ends the line before the timer is reduced, so its
    // value stays frozen. Otherwise a timer of 0.01 and a frame of 0.016 give -0.006: the crow
    // caws and a new interval is drawn, with the overshoot dropped.
    if (!countdownTimer || (timer -= Time::Delta()) > 0) return;
    if (audioSourceCrow) audioSourceCrow->PlayOnce(Random::Pick(soundRandomCaw));
    timer = Random::Range(minTimer, maxTimer);
}

void Crow::FlyingTreeStart() {
    // The tree flight happens once. Landing does not clear isFlapping, so the flag means that the
    // flight has begun, and OnLoad takes it as a crow already at the last waypoint.
    if (!crow || isFlapping || crowInCrypt) return;
    SaveManager::SetStateSaveButton(false);
    isFlapping = true;
    LeavePost();
    SetFlying(true, soundCaw);
    // The turn needs the waypoint object for its angles, as the gathered list holds positions
    // only. It lasts as long as the path, so the crow lands facing the right way.
    if (!waypointsOnTree.empty() && waypointsOnTree.back()) {
        tween::Rotate(*crow, waypointsOnTree.back()->Euler(), kTreeFlightSeconds);
    }
    tween::Path(*crow, crowPathWaypointsTreePosition, kTreeFlightSeconds, {.curved = false})
        .OnComplete(*this, [this] {
            SetFlying(false);
            SaveManager::SetStateSaveButton(true);
        });
}

void Crow::SetCrowInCrypt() {
    // From here on FlyingTreeStart refuses to run, so the crow cannot be drawn back to the tree.
    crowInCrypt = true;
    SetActive({crowTriggerBeforeCrypt, crowTriggerInsideCrypt}, true);
    if (cryptDoor) cryptDoor->OpenDoorStart();
    PutAt(crowStartTransformInCrypt);
    HideCryptProps();
}

void Crow::StartNewQuestFindNewRitualIngredient() {
    if (HUDManager* hud = GlobalHUD::HUDManager())
        hud->TextDialog(Localisation::Translate("Find New Ingredient"), kDialogSeconds);
    // The objective is added before the door is looked at, so it appears even where no cemetery
    // door is set.
    QuestInfoSystem::AddToCurrentQuestInfos("Quest Info Find New Ritual Ingredient", kObjectiveDelay);
    if (!cemeteryDoor) return;
    cemeteryDoor->CloseDoorStart();
    cemeteryDoor->SetIsLocked(true);
}

void Crow::FlyingCryptStart() {
    countdownTimer = false;
    // Set as the flight begins. Saving is not held here, so a save made during these eight seconds
    // loads with the crow already gone.
    crowDisable = true;
    SetActive(crowTriggerBeforeCrypt, false);
    if (!crow) return;
    // The countdown was stopped above, so no random caw falls into this flight; the one it opens
    // with is picked here.
    SetFlying(true, Random::Pick(soundRandomCaw));
    // Here the crow faces along its path, whereas the tree flight turns it towards a fixed final
    // pose.
    tween::Path(*crow, crowPathWaypointsCryptPosition, kLastFlightSeconds,
                {.curved = false, .faceAhead = true})
        .OnComplete(*this, [this] { SetActive(crow, false); });
}

// Frees the crow from its former parent, so that it no longer follows that object, and switches
// off the collider on this component's own object. Needed for a live flight and for a loaded one.
void Crow::LeavePost() {
    if (auto* triggerCollider = Object().Get<Collider>()) triggerCollider->SetEnabled(false);
    if (crow) crow->SetParent(&Object());
}

// Dereferences crow without a test, so it must be set; both flights check it before they begin. On
// landing the caw is not used.
void Crow::SetFlying(bool flying, const AudioClip* caw) const {
    if (auto* animatorCrow = crow->Get<Animator>()) animatorCrow->SetBool("flying", flying);
    if (!audioSourceCrow) return;
    audioSourceCrow->Stop();
    audioSourceCrow->SetLoop(flying);
    if (!flying) return;
    // The flapping is the source's looping clip, while the caw is played once on top, so the two
    // sound together.
    audioSourceCrow->SetClip(soundFlapping);
    audioSourceCrow->Play();
    audioSourceCrow->PlayOnce(caw);
}

void Crow::PutAt(const SceneObject* place) const {
    if (crow && place) crow->SetPose(place->Position(), place->Rotation());
}

void Crow::HideCryptProps() const {
    SetActive({rottenAppleInCrypt, candleRottenAppleInCrypt}, false);
}

void Crow::ListSaved(const SavedValues& values) {
    values.Keep("timer", timer);
    values.Keep("countdownTimer", countdownTimer);
    values.Keep("isFlapping", isFlapping);
    values.Keep("crowInCrypt", crowInCrypt);
    values.Keep("crowDisable", crowDisable);
}

void Crow::OnSave(const std::string& fileName, const SaveSettings& settings) {
    BaseSaver::OnSave(fileName, settings);
    // The flags alone do not tell whether the triggers are on, so their active state is saved
    // beside them under this saver's own key.
    settings.Save(uniqueKey + "triggerBeforeCrypt", IsActiveSelf(crowTriggerBeforeCrypt));
    settings.Save(uniqueKey + "triggerInsideCrypt", IsActiveSelf(crowTriggerInsideCrypt));
}

void Crow::OnLoad(const std::string& fileName, const SaveSettings& settings) {
    BaseSaver::OnLoad(fileName, settings);
    // Reparenting comes first, so the world pose that PutAt sets afterwards holds under the new
    // parent.
    if (isFlapping || crowDisable) LeavePost();
    if (isFlapping && !waypointsOnTree.empty()) PutAt(waypointsOnTree.back());
    if (crowDisable) SetActive(crow, false);
    if (!crowInCrypt) return;
    // Replaces the tree pose set above when the crow had flown there before it was moved to the
    // crypt.
    PutAt(crowStartTransformInCrypt);
    HideCryptProps();
    // Where the save has no entry, the trigger is on unless the last flight has begun, which
    // matches what FlyingCryptStart does to it.
    SetActive(crowTriggerBeforeCrypt, settings.LoadOr(uniqueKey + "triggerBeforeCrypt", !crowDisable));
    SetActive(crowTriggerInsideCrypt, settings.LoadOr(uniqueKey + "triggerInsideCrypt", true));
}

}  // namespace hm
