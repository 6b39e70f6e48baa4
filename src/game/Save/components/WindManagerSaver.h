#pragma once

#include "game/Save/BaseSaver.h"

namespace hm {

class WindManager;

/// Saves where the steady sound of the `WindManager` beside it is.
class WindManagerSaver final : public BaseSaver {
public:
    void OnSave(const std::string& fileName, const SaveSettings& settings) override;
    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;
    void OnCreate() override;

private:
    SaveList List() const override { return SaveList::Ends; }
    SceneObject* Sound() const;

    Ref<WindManager> windManager;
};

}  // namespace hm
