#include "game/Save/BaseSaver.h"
#include "game/Save/SaveManager.h"
#include "platform/core/Random.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {

/// Keeps one of its children, drawn once for the run, and destroys the others.
class RandomActivator final : public BaseSaver {
public:
    void OnCreate() override {
        if (!SaveManager::SaveExists()) RandomActive(Random::Range(0, ChildCount()));
    }

    void OnLoad(const std::string& fileName, const SaveSettings& settings) override {
        BaseSaver::OnLoad(fileName, settings);
        // A stored index that names no child would leave none.
        RandomActive(m_RandomIndex >= 0 && m_RandomIndex < ChildCount() ? m_RandomIndex : 0);
    }

private:
    SaveList List() const override { return SaveList::First; }
    void ListSaved(const SavedValues& values) override { values.Keep("RandomIndex", m_RandomIndex); }
    int ChildCount() const { return static_cast<int>(Object().Children().size()); }

    void RandomActive(int index) {
        m_RandomIndex = index;
        for (int i = 0; i < ChildCount(); ++i) {
            if (i != index) Destroy(*Object().Children()[i]);
        }
    }

    int m_RandomIndex = 0;
};

HM_COMPONENT(RandomActivator);

}  // namespace hm
