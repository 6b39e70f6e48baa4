#pragma once

#include "game/Save/BaseSaver.h"

namespace hm {

class AttributeManager;
class BehaviourTree;
class Health;
class NavigationAgent;
class SnowmanAI;

/// Saves a hostile snowman's pose, health and where it is bound, and whether it lives.
class SnowmanSaver final : public BaseSaver {
public:
    void OnSave(const std::string& fileName, const SaveSettings& settings) override;
    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;
    void OnCreate() override;

private:
    Ref<AttributeManager> attributeManager;
    Ref<Health> snowmanHealth;
    Ref<NavigationAgent> pathAgent;
    Ref<SnowmanAI> snowmanAI;
    Ref<BehaviourTree> tree;
};

}  // namespace hm
