#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/Application.h"
#include "platform/scene/World.h"
#include "platform/store/Disk.h"
#include "support/SceneLookup.h"
#include "support/TemporaryFolder.h"

namespace hm {

class ItemDefinition;

/// The real game with its real data, for what a play script cannot reach by its input.
class GameTest : public testing::Test, protected SceneLookup {
protected:
    /// What a launch may take instead of this device's file system and the shipped data.
    struct Start {
        std::function<std::unique_ptr<Disk>()> disk;
        std::filesystem::path data;
    };

    /// Starts the game anew on the test's profile, without a scene. Throws as the game does on bad data.
    void Launch(Start start = {});
    /// Ends the game, as a player closing it would.
    void Close() { game.reset(); }
    /// Loads the game scene and waits until it can be played: a new run, or the saved one.
    void Enter();
    void SaveAndContinue();
    /// The same by way of the menu, without ending the game.
    void SaveToMenuAndContinue();
    void RunFor(float seconds);
    std::filesystem::path Profile() const { return folder.Path() / "profile"; }

    static const ItemDefinition* Item(std::string_view name);
    /// How many of the item the inventory on the body at `body` holds.
    static int Carried(std::string_view body, std::string_view item);

    void SetUp() override { Launch(); }

private:
    void FinishPass();

    TemporaryFolder folder;
    std::optional<Application> game;
};

}  // namespace hm
