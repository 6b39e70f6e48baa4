#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/World.h"

namespace hm {

/// A fresh engine with hand-stepped time, a captured log and a temporary folder.
class EngineTest : public testing::Test {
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

    /// The object at `path` (see `SceneObject::FindChild`), active or not; it must exist.
    static SceneObject& Object(std::string_view path);
    /// The component of that object; it must exist.
    template <class T>
    static T& Get(std::string_view path) {
        T* component = Object(path).Get<T>();
        if (!component) throw std::runtime_error(std::string(path) + " lacks the component");
        return *component;
    }

    /// How many log lines contain `text`.
    int Logged(std::string_view text) const;

    float frameSeconds = 1.0f / 60;
    std::filesystem::path folder;
    std::vector<std::string> logLines;
    std::unique_ptr<Engine> engine;
};

}  // namespace hm
