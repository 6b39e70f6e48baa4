/*
 * Moves one parent object, and the ghosts under it, up to local height 0 on enabling and down to
 * -2 on disabling. The ghosts' navigation agents, gathered once at creation, are held still from
 * the start of a rise until its tween completes, since agent and tween would otherwise both set
 * the height.
 */
#include "game/enemies/Ghosts.h"

#include "platform/navigation/NavigationAgent.h"
#include "platform/scene/Type.h"
#include "platform/tween/PoseTweens.h"

namespace hm {
namespace {

constexpr float kRiseDelay = 1;
constexpr float kMoveSeconds = 1;
constexpr float kBuriedHeight = -2;
constexpr int kHeightAxis = 1;

}  // namespace

HM_COMPONENT(Ghosts);

void Ghosts::Describe(Type<Ghosts>& type) {
    type.Field("parentGhosts", &Ghosts::parentGhosts)
        .Operation("GhostsEnable", &Ghosts::GhostsEnable)
        .Operation("GhostsDisable", &Ghosts::GhostsDisable);
}

void Ghosts::OnCreate() {
    if (!parentGhosts) return;
    for (const SceneObject* ghost : parentGhosts->Children())
        ghostsPathAgents.emplace_back(ghost->Get<NavigationAgent>());
}

void Ghosts::GhostsEnable() {
    Start(StartGhostEnable());
}

Routine Ghosts::StartGhostEnable() {
    co_await Seconds(kRiseDelay);
    if (!parentGhosts) co_return;
    // An agent that is free for even one frame lifts its ghost out of the ground.
    SetCanMove(false);
    parentGhosts->SetActive(true);
    co_await NextFrame();
    // The parent may have gone during a wait, so it is tested again after each one.
    if (!parentGhosts) co_return;
    tween::Rewind(*parentGhosts);
    tween::LocalMoveAxis(*parentGhosts, kHeightAxis, 0, kMoveSeconds).OnComplete(*this, [this] {
        SetCanMove(true);
    });
}

void Ghosts::GhostsDisable() {
    // Ends a StartGhostEnable that is still waiting, which would otherwise switch the ghosts back
    // on after this call.
    StopRoutines();
    if (!parentGhosts) return;
    parentGhosts->SetActive(false);
    tween::Rewind(*parentGhosts);
    tween::LocalMoveAxis(*parentGhosts, kHeightAxis, kBuriedHeight, kMoveSeconds);
}

void Ghosts::SetCanMove(bool can) const {
    for (NavigationAgent* agent : ghostsPathAgents) {
        if (agent) agent->canMove = can;
    }
}

}  // namespace hm
