#pragma once

#include "backends/json/JsonStore.h"
#include "game/Save/SaveManager.h"
#include "support/EngineTest.h"

namespace hm {

/// An engine with the real store on the test's folder.
class ProfileTest : public EngineTest {
protected:
    ProfileTest() { Provide(OpenStore(folder / "profile")); }

    static Store& Files() { return *Provided<Store>(); }

    /// Starts the game anew on that device's profile, with no data.
    void RestartOn(const std::string& device = "profile") {
        Restart();
        Provide(OpenStore(folder / device));
    }

    /// Runs frames until the save manager has nothing more to do.
    void FinishPass() {
        for (int frame = 0; frame < 1000 && SaveManager::Instance()->IsBusy(); ++frame) Step();
        ASSERT_FALSE(SaveManager::Instance()->IsBusy());
    }

    /// Saves, restarts, loads the scene "Test" of `yaml` and waits for the load.
    void SaveAndContinue(const std::string& yaml) {
        SaveManager::Instance()->Save();
        FinishPass();
        RestartOn();
        LoadScene(yaml);
        FinishPass();
    }
};

}  // namespace hm
