/*
 * Stores a snowman's state under keys that begin with `uniqueKey` and rebuilds it in a fixed
 * order: pose, behaviour tree, destination, then death or health. The components found at creation
 * are optional, and a step that needs a missing one is skipped.
 */
#include "game/Save/components/SnowmanSaver.h"

#include "game/enemies/snowman/SnowmanAI.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/character/health/AttributeManager.h"
#include "platform/character/health/Health.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(SnowmanSaver);

void SnowmanSaver::OnCreate() {
    attributeManager = Object().Get<AttributeManager>();
    snowmanHealth = Object().Get<Health>();
    pathAgent = Object().Get<NavigationAgent>();
    snowmanAI = Object().Get<SnowmanAI>();
    tree = Object().Get<BehaviourTree>();
}

void SnowmanSaver::OnSave(const std::string&, const SaveSettings& settings) {
    settings.Save(uniqueKey + "Position", Object().Position());
    settings.Save(uniqueKey + "Rotation", Object().Rotation());
    // Without a destination no value is written, and a load that finds none leaves the way to the
    // restarted tree.
    if (const auto destination = pathAgent ? pathAgent->Destination() : std::nullopt)
        settings.Save(uniqueKey + "Destination", *destination);
    if (!snowmanHealth) return;
    settings.Save(uniqueKey + "Health", snowmanHealth->HealthValue());
    settings.Save(uniqueKey + "IsAlive", snowmanHealth->IsAlive());
}

void SnowmanSaver::OnLoad(const std::string&, const SaveSettings& settings) {
    // The agent is off while the pose is set and back on before it is given a destination.
    if (pathAgent) pathAgent->SetEnabled(false);
    Object().SetPose(settings.LoadOr(uniqueKey + "Position", Object().Position()),
                     settings.LoadOr(uniqueKey + "Rotation", Object().Rotation()));
    if (pathAgent) pathAgent->SetEnabled(true);
    // What the tree began in the scene's first moments, before the load, was begun from another place: it
    // begins again from here, on the way that the snowman was on.
    if (tree) tree->Restart();
    Vec3 destination;
    if (pathAgent && settings.Load(uniqueKey + "Destination", destination))
        pathAgent->SetDestination(destination);

    bool isAlive = true;
    // Absent when the snowman was saved without a `Health`; its current health then stays.
    if (!settings.Load(uniqueKey + "IsAlive", isAlive)) return;
    if (!isAlive) {
        if (snowmanAI) snowmanAI->OnLoadDeath();
        // A dead snowman has its pose restored but not its health value.
        return;
    }
    Attribute* health = attributeManager ? attributeManager->GetAttribute("Health") : nullptr;
    if (health) health->SetValue(settings.LoadOr(uniqueKey + "Health", health->Value()));
}

}  // namespace hm
