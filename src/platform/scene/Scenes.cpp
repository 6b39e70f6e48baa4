/*
 * Loads scenes in portions and swaps them in whole. Begin sets up a job; Advance, run in the
 * SceneChange phase or directly by LoadNow, creates its objects in one go, reads their fields bit
 * by bit and hands the finished holder to the world. Load and LoadInBackground differ in how many
 * components one step may read. CheckAllData builds scenes without showing them, so that faults in
 * their data come to light.
 */
#include "platform/scene/Scenes.h"

#include "platform/content/Library.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/TemplateAsset.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

constexpr size_t kComponentsPerFrame = 500;

struct SceneAsset final : Asset {
    static constexpr bool kJoinsLists = true;

    Blueprint holder;  ///< Its children are the scene's roots.
};

// The blueprints report to the library's problems through a reader of their own; the one passed in
// is not used.
void ReadValue(Reader&, const Node& node, SceneAsset& scene) {
    Reader reader(Use<Library>().problems);
    for (const Node& object : node.Items()) scene.holder.children.push_back(Blueprint::From(reader, object));
}

class SceneLoader {
public:
    SceneLoader() {
        Use<World>();
        Engine::Current().AddStep(Phase::SceneChange, [this] { Advance(); });
    }

    // An unknown name leaves a job under way alone; a known one replaces it, and the earlier
    // Loading then advances no further. The state is shared, so a caller may hold it after the job
    // has ended.
    std::shared_ptr<Scenes::Loading> Begin(std::string_view name, size_t componentsPerFrame) {
        const auto* scene = FindAsset<SceneAsset>(name);
        if (!scene) {
            log::Error("There is no scene '{}'", name);
            return nullptr;
        }
        job = std::make_unique<Job>();
        job->scene = scene;
        job->componentsPerFrame = componentsPerFrame;
        return job->state;
    }

    void Advance() {
        if (!job) return;
        if (!job->holder) job->holder = job->builder.Create(job->scene->holder);
        const float share = job->builder.ReadFields(job->componentsPerFrame);
        // At 500 components a step, 1200 take three steps. Progress then waits at kBuilt until
        // activation is allowed, and becomes 1 after the swap.
        job->state->progress = share * Scenes::Loading::kBuilt;
        if (share < 1 || !job->state->allowActivation) return;
        // The new scene's first steps may ask for the next.
        const std::unique_ptr<Job> done = std::move(job);
        // Set before the swap, so that the new scene's first steps already see its name.
        current = done->scene->Name();
        Use<World>().ReplaceScene(std::move(done->holder));
        done->state->progress = 1;
    }

    std::string current;

private:
    struct Job {
        const SceneAsset* scene = nullptr;
        size_t componentsPerFrame = 0;
        ObjectBuilder builder;
        std::unique_ptr<SceneObject> holder;
        std::shared_ptr<Scenes::Loading> state = std::make_shared<Scenes::Loading>();
    };

    std::unique_ptr<Job> job;
};

}  // namespace

HM_ASSET(SceneAsset, "scene");

void Scenes::Load(std::string_view name) {
    Use<SceneLoader>().Begin(name, SIZE_MAX);
}

std::shared_ptr<Scenes::Loading> Scenes::LoadInBackground(std::string_view name) {
    return Use<SceneLoader>().Begin(name, kComponentsPerFrame);
}

bool Scenes::LoadNow(std::string_view name) {
    if (!Use<SceneLoader>().Begin(name, SIZE_MAX)) return false;
    // Reads the fields within this call, without waiting for the SceneChange phase.
    Use<SceneLoader>().Advance();
    return true;
}

bool Scenes::Exists(std::string_view name) {
    return FindAsset<SceneAsset>(name) != nullptr;
}

const std::string& Scenes::Current() {
    return Use<SceneLoader>().current;
}

void Scenes::CheckAllData() {
    Use<Library>().LoadAll();
    for (const SceneAsset* scene : AllAssets<SceneAsset>()) {
        // A new builder starts without claims, so two scenes may use the same unique value.
        ObjectBuilder builder;
        const auto holder = builder.Create(scene->holder);
        builder.ReadFields();
    }
    // Expanding them all first tells which are only ever parts of others, and are checked there.
    const auto templates = AllAssets<TemplateAsset>();
    for (const TemplateAsset* each : templates) each->Standalone();
    // Ends after a pass in which no template was due. The |= does not short-circuit, so each pass
    // asks every template.
    for (bool checkedAny = true; checkedAny;) {
        checkedAny = false;
        for (const TemplateAsset* each : templates) checkedAny |= each->CheckIfDue();
    }
}

}  // namespace hm
