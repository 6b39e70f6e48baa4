#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/Application.h"
#include "platform/scene/World.h"
#include "platform/store/Disk.h"
#include "support/TemporaryFolder.h"

namespace hm {

/// The real game with its real data, for what a play script cannot reach by its input.
class GameTest : public testing::Test {
protected:
    /// Starts the game anew on the test's profile, without a scene; on that disk if given.
    void Launch(std::function<std::unique_ptr<Disk>()> disk = {});
    /// Loads the game scene and waits until it can be played: a new run, or the saved one.
    void Enter();
    void SaveAndContinue();
    void RunFor(float seconds);
    std::filesystem::path Profile() const { return folder.Path() / "profile"; }

    /// Active or not; it must exist.
    static SceneObject& Object(std::string_view path);
    template <class T>
    static T& Get(std::string_view path) {
        T* component = Object(path).Get<T>();
        if (!component) throw std::runtime_error(std::string(path) + " lacks the component");
        return *component;
    }

    void SetUp() override { Launch(); }

private:
    void FinishPass();

    TemporaryFolder folder;
    std::optional<Application> game;
};

}  // namespace hm
