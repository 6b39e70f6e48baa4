#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Folders.h"
#include "platform/scene/World.h"
#include "support/SceneLookup.h"

namespace hm {

/// A fresh engine with hand-stepped time, a captured log and a temporary folder.
class EngineTest : public testing::Test, protected SceneLookup {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Adds game data, as the file "test.yaml". The text may be indented as a whole.
    void AddData(const std::string& yaml);
    /// Checks all data that was added and returns the mistakes.
    static std::vector<std::string> DataProblems();
    /// Adds `yaml`, expects the data to be sound, and loads the scene "Test". No frame has run yet.
    void LoadScene(const std::string& yaml);

    void Step(int frames = 1);
    /// Runs frames for that much real time.
    void RunFor(float seconds);
    /// Ends the engine and starts another; the folder stays.
    void Restart();

    /// How many log lines contain `text`.
    int Logged(std::string_view text) const;

    float frameSeconds = 1.0f / 60;
    ScratchFolder scratch;
    std::filesystem::path folder = scratch.Path();
    std::vector<std::string> logLines;
    std::unique_ptr<Engine> engine;
};

}  // namespace hm
