#pragma once

#include <span>
#include <string>

#include "app/Application.h"
#include "app/Display.h"
#include "platform/render/Picture.h"

namespace hm {

class SceneObject;

/// Takes pictures of game data. Its operations throw `std::runtime_error` for a name or a pose that is wrong.
class Viewer {
public:
    struct Options {
        std::filesystem::path out = "shots";
        int width = 1280, height = 720;
        int seconds = 1;
        int quality = 1;
        int fog = 1;
        int yaw = 0;
        bool night = false, shadows = false, timed = false;
    };

    Viewer(const Options& options, Engine& engine);

    /// One picture for each pose, or one through the scene's own camera and with its screens.
    void ShowScene(const std::string& name, std::span<const std::string> poses);
    /// One sheet: four sides of a single thing, or one side of each of several.
    void ShowThings(std::span<const std::string> names, bool areTemplates);
    void ShowIcons(std::span<const std::string> names);

private:
    void Settle();
    Picture Shoot(const std::string& label, int width, int height);
    void Save(const Picture& picture, const std::string& name) const;

    Options options;
    Engine& engine;
    Display display;
};

}  // namespace hm
