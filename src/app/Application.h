#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/CommandLine.h"
#include "app/Folders.h"
#include "platform/core/Engine.h"
#include "platform/store/Disk.h"

namespace hm {

/// One run of the game: the engine, its backends and the game data. Window and sound device are apart from
/// it, so that it also runs with neither.
class Application {
public:
    struct Options {
        /// Offers the options that every program running the game shares.
        void AddTo(CommandLine& commandLine);

        std::filesystem::path data = InstallFolder() / "data";
        std::filesystem::path profile;
        std::filesystem::path cloud;  ///< Empty: a folder beside the profile.
        bool offline = false;
        /// Makes the storage that holds the profile; this device's file system when empty.
        std::function<std::unique_ptr<Disk>()> disk;
        std::uint64_t seed = 1;
    };

    /// Reads and checks all game data. Throws `std::runtime_error`, with a line for each mistake.
    /// `alongside`, such as opening the window, runs on this thread meanwhile, while the data is read on
    /// another; it must not touch the engine.
    explicit Application(const Options& options, const std::function<void()>& alongside = {});

    /// Loads the scene that the game begins with.
    static void LoadFirstScene();

    Engine engine;
};

}  // namespace hm
