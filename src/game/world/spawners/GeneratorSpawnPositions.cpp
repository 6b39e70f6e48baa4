/*
 * Marks a set of scene objects as spawn points and adds them to the lists of the matching spawners
 * while this component is enabled. OnCreate prepares the points and finds the spawners once.
 * OnEnable and OnDisable then go through the same pairs, so what was lent is exactly what is taken
 * back.
 */
#include "game/world/spawners/Generator.h"
#include "game/world/spawners/GeneratorSpawnPositionsHelper.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {

/// Lends spawn points to every spawner of one ID for as long as it is enabled.
class GeneratorSpawnPositions final : public Component {
public:
    enum class Positions { ChildTransforms, Array };

    static void Describe(Type<GeneratorSpawnPositions>& type) {
        type.Field("SetPositionsToGeneratorID", &GeneratorSpawnPositions::SetPositionsToGeneratorID)
            .Field("positions", &GeneratorSpawnPositions::positions)
            .Field("transformPositions", &GeneratorSpawnPositions::transformPositions)
            .Field("uniqueKey", &GeneratorSpawnPositions::uniqueKey, UniqueInScene);
    }

    void OnCreate() override {
        // Returning here leaves both lists empty, so enabling and disabling then do nothing.
        if (SetPositionsToGeneratorID.empty())
            return log::Error("ID не должен быть пустым. Измени значение на объекте: {}", Object().Name());
        // In this mode the children replace whatever was set in `transformPositions`.
        if (positions == Positions::ChildTransforms)
            transformPositions.assign(Object().Children().begin(), Object().Children().end());
        for (size_t index = 0; index < transformPositions.size(); ++index) {
            if (!transformPositions[index]) continue;
            auto& helper = transformPositions[index]->Add<GeneratorSpawnPositionsHelper>();
            // The key uses the position in the list, and empty entries keep their number: with key
            // "A" and an empty second entry, the points get "A0" and "A2". Reordering the points
            // therefore changes their keys.
            helper.GeneratorSpawnPositionsUniqueKey = uniqueKey + std::to_string(index);
            generatorSpawnPositionsHelpers.emplace_back(helper);
        }
        // Spawners created after this moment are not found and get no points.
        for (Generator* generator : FindAll<Generator>()) {
            if (generator->ID() == SetPositionsToGeneratorID) generators.emplace_back(generator);
        }
    }

    void OnEnable() override {
        ForEachLoan([](Generator& generator, GeneratorSpawnPositionsHelper& helper) {
            generator.GeneratorSpawnPositionsHelpers().emplace_back(helper);
            generator.SpawnPositionsList().emplace_back(helper.Object());
        });
    }

    // Objects already spawned on the points are left alone. Removing entries moves later ones
    // forward in the spawner's list, so an index there can change while a lent point's key does
    // not.
    void OnDisable() override {
        ForEachLoan([](Generator& generator, GeneratorSpawnPositionsHelper& helper) {
            std::erase(generator.GeneratorSpawnPositionsHelpers(), &helper);
            std::erase(generator.SpawnPositionsList(), &helper.Object());
        });
    }

private:
    // Visits each spawner with each point, so 2 spawners and 3 points make 6 calls. References are
    // tested each time, since either side may be gone by then.
    void ForEachLoan(void (*visit)(Generator&, GeneratorSpawnPositionsHelper&)) const {
        for (Generator* generator : generators) {
            for (GeneratorSpawnPositionsHelper* helper : generatorSpawnPositionsHelpers) {
                if (generator && helper) visit(*generator, *helper);
            }
        }
    }

    std::string SetPositionsToGeneratorID;
    Positions positions = Positions::ChildTransforms;
    std::vector<Ref<SceneObject>> transformPositions;
    std::string uniqueKey;

    std::vector<Ref<Generator>> generators;
    std::vector<Ref<GeneratorSpawnPositionsHelper>> generatorSpawnPositionsHelpers;
};

HM_COMPONENT(GeneratorSpawnPositions);
HM_COMPONENT(GeneratorSpawnPositionsHelper);

}  // namespace hm
