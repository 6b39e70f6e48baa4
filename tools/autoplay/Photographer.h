#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/Engine.h"

namespace hm::autoplay {

/// Draws single frames into memory and saves them. In a build without drawing backends it fails the step.
class Photographer {
public:
    Photographer(int width, int height);
    ~Photographer();

    /// Runs one frame and writes its picture as a PNG file.
    void RunFrame(Engine& engine, float seconds, const std::filesystem::path& file);

private:
    struct Equipment;

    std::unique_ptr<Equipment> equipment;
};

}  // namespace hm::autoplay
