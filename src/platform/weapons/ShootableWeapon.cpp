/*
 * Fires, reloads, aims and kicks a weapon that draws its rounds from the wielder's inventory.
 * `TryUse` decides between a shot, a click and nothing, and `UseBegan` spends a round and traces
 * the pellets. While the item is in hand, `OnFrame` ends the flash, finishes reload steps, reloads
 * an empty magazine and moves the aim and the recoil. A `magazine` of 0 means there is none, and
 * shots come straight from the reserve.
 */
#include "platform/weapons/ShootableWeapon.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/inventory/Inventory.h"
#include "platform/render/Camera.h"
#include "platform/scene/Type.h"
#include "platform/store/Storable.h"

namespace hm {
namespace {

constexpr float kFlashSeconds = 0.05f;
constexpr float kAimSeconds = 0.18f;
/// Rates per second at which the look is thrown, and at which it settles.
constexpr float kKickRate = 35;
constexpr float kSettleRate = 7;

}  // namespace

HM_COMPONENT(ShootableWeapon);

void ShootableWeapon::Describe(Type<ShootableWeapon>& type) {
    type.Base<Weapon>()
        .Field("magazine", &ShootableWeapon::magazine, NotNegative)
        .Field("pellets", &ShootableWeapon::pellets, Positive)
        .Field("spread", &ShootableWeapon::spread, NotNegative)
        .Field("range", &ShootableWeapon::range, Positive)
        .Field("reloadSeconds", &ShootableWeapon::reloadSeconds, Positive)
        .Field("loadsSingly", &ShootableWeapon::loadsSingly)
        .Field("reloadSound", &ShootableWeapon::reloadSound)
        .Field("emptySound", &ShootableWeapon::emptySound)
        .Field("kick", &ShootableWeapon::kick)
        .Field("zoom", &ShootableWeapon::zoom, Positive)
        .Field("aimedSpread", &ShootableWeapon::aimedSpread, NotNegative)
        .Field("aimPosition", &ShootableWeapon::aimPosition)
        .Field("flash", &ShootableWeapon::flash)
        .Field("onShot", &ShootableWeapon::onShot);
}

// The weapon's item definition names its ammunition; null if there is no item or it names none.
const ItemDefinition* ShootableWeapon::Ammunition() const {
    const ItemDefinition* weapon = Item() ? Item()->Item() : nullptr;
    return weapon ? weapon->AttributeOr<const ItemDefinition*>("AmmoData", nullptr) : nullptr;
}

bool ShootableWeapon::TryUse() {
    // A weapon that loads round by round may fire in the middle of a reload, which `UseBegan` then
    // ends.
    if (!IsIdle() || (reloading && !loadsSingly)) return false;
    if ((magazine > 0 ? loaded : Reserve()) > 0) return Weapon::TryUse();
    // Rounds are left to load, so this is no click. The refusal lets a held press try again after
    // the reload.
    if (Reserve() > 0) return false;
    PlaySound(emptySound);
    // The click counts as an answer although no use begins, which is how `UseAbility` knows to
    // stop after one.
    return true;
}

void ShootableWeapon::Reload() {
    // `loaded >= magazine` also turns away weapons without a magazine.
    if (!IsIdle() || reloading || loaded >= magazine || Reserve() == 0) return;
    SetReloading(true);
    BeginReloadStep();
}

bool ShootableWeapon::CanAim() const {
    return zoom > 1 && !reloading && Item() && Item()->IsReady();
}

StoredValue ShootableWeapon::Record() const {
    // `false` instead of 0 tells a weapon that was never loaded, and still gets its first filling,
    // from one that was shot empty.
    return everLoaded ? ToStored(loaded) : ToStored(false);
}

void ShootableWeapon::Restore(const StoredValue& record) {
    int rounds = 0;
    everLoaded = FromStored(record, rounds);
    // The magazine may be smaller now than when the record was made.
    SetLoaded(clamp(rounds, 0, magazine));
}

void ShootableWeapon::OnCreate() {
    Weapon::OnCreate();
    inventory = Object().GetInParents<Inventory>();
    camera = Camera::Main();
    rest = {Object().LocalPosition(), Object().LocalRotation()};
    if (!Item()) return;
    Item()->onEquip.Subscribe(*this, [this] {
        // Only the first equip fills the magazine, and it takes the rounds from the reserve.
        if (!std::exchange(everLoaded, true)) Load(magazine);
    });
}

void ShootableWeapon::OnFrame() {
    Weapon::OnFrame();
    if (!user || !Item() || !Item()->IsInHand()) return;
    if (flash && Time::Reached(Time::Now(), flashEndsAt)) flash->SetActive(false);
    if (reloading && Time::Reached(Time::Now(), reloadStepEndsAt)) FinishReloadStep();
    // Asked in every frame; the checks in `Reload` make it do nothing while a shot or a reload is
    // under way.
    if (loaded == 0) Reload();
    SetAimShare(MoveTowards(aimShare, aiming ? 1.0f : 0.0f, Time::Delta() / kAimSeconds));
    Recoil();
}

void ShootableWeapon::UseBegan() {
    SetReloading(false);
    if (magazine > 0) {
        SetLoaded(loaded - 1);
    } else {
        inventory->Remove(Ammunition());
    }
    flashEndsAt = Time::Now() + kFlashSeconds;
    if (flash) flash->SetActive(true);
    onShot.Fire();
    // Adds to what is left of earlier kicks, so quick shots climb. `Recoil` turns the look over
    // the next frames.
    recoilGoal += Vec2(Random::Range(-kick.x, kick.x), kick.y);

    const Quat look = FromEuler({user->LookAngles(), 0});
    for (int pellet = 0; pellet < pellets; ++pellet) {
        // Aiming narrows the spread gradually: from 4 to 1, a half-raised weapon has 2.5.
        const Vec2 miss = Vec2(Random::Sequence().InBall()) * mix(spread, aimedSpread, aimShare);
        const Vec3 direction = look * FromEuler({miss, 0}) * kForward;
        if (const auto hit = Trace(direction, range)) Strike(*hit, direction);
    }
}

void ShootableWeapon::Interrupt() {
    Weapon::Interrupt();
    SetReloading(false);
    aiming = false;
    SetAimShare(0);
    // Otherwise the rest of the kick would turn the look when the item is next in hand.
    recoilGoal = recoilNow = Vec2(0);
    if (flash) flash->SetActive(false);
}

int ShootableWeapon::Reserve() const {
    return inventory ? inventory->Amount(Ammunition()) : 0;
}

void ShootableWeapon::SetLoaded(int rounds) {
    loaded = rounds;
    if (user) user->Object().Bus(kOnItemLoadedChange).Raise(*this);
}

void ShootableWeapon::Load(int rounds) {
    const int wanted = std::min({rounds, magazine - loaded, Reserve()});
    // With 12 of 30 loaded and 10 in reserve, a full load asks for 10. Only what the inventory
    // really gave up is added.
    if (wanted > 0) SetLoaded(loaded + inventory->Remove(Ammunition(), wanted));
}

void ShootableWeapon::BeginReloadStep() {
    reloadStepEndsAt = Time::Now() + reloadSeconds;
    PlaySound(reloadSound);
}

// Rounds move only here, so a reload that is cut short or saved halfway loses none.
void ShootableWeapon::FinishReloadStep() {
    Load(loadsSingly ? 1 : magazine);
    // Goes on step by step until the magazine is full or the reserve is empty.
    if (loaded < magazine && Reserve() > 0) return BeginReloadStep();
    SetReloading(false);
}

void ShootableWeapon::SetReloading(bool on) {
    reloading = on;
    if (animator) animator->SetBool("Reloading", on);
}

void ShootableWeapon::SetAimShare(float share) {
    if (share == aimShare) return;
    // Read only on leaving the unaimed state. Later the camera is already zoomed, and its value
    // would be taken for the normal one.
    if (aimShare == 0 && camera) unaimedFieldOfView = camera->fieldOfView;
    aimShare = share;
    const float eased = smoothstep(0.0f, 1.0f, share);
    Object().SetLocalPosition(mix(rest.position, aimPosition, eased));
    Object().SetLocalRotation(slerp(rest.rotation, kNoRotation, eased));
    // From 60 with a zoom of 2, halfway gives 60 / 1.5 = 40.
    if (camera) camera->fieldOfView = unaimedFieldOfView / mix(1.0f, zoom, eased);
}

void ShootableWeapon::Recoil() {
    // `recoilNow` chases the goal quickly while the goal sinks back to zero more slowly, so the
    // look jumps and then returns. Only the change is passed on, so the turns add up to nothing
    // once the kick has settled.
    const Vec2 turn = (recoilGoal - recoilNow) * Approach(kKickRate, Time::Delta());
    recoilNow += turn;
    recoilGoal *= 1 - Approach(kSettleRate, Time::Delta());
    user->TurnLook(turn);
}

}  // namespace hm
