#pragma once

#include <memory>
#include <string>
#include <string_view>

/// Scenes are lists of objects, written `scene Name:` in one or more data files. One is loaded at a time.
namespace hm::Scenes {

/// A scene being built over several frames.
struct Loading {
    /// Where `progress` rests once the scene is built, until it may be activated.
    static constexpr float kBuilt = 0.9f;

    float progress = 0;  ///< 1 once the scene has replaced the old one.
    bool allowActivation = true;
};

/// Replaces the scene at the end of this frame. An unknown name is logged and changes nothing.
void Load(std::string_view name);
/// Builds the scene over the next frames while the old one runs. Null for an unknown name. A later load
/// replaces one that is under way.
std::shared_ptr<Loading> LoadInBackground(std::string_view name);
/// Replaces the scene before it returns; only for use between frames. False for an unknown name.
bool LoadNow(std::string_view name);
/// Whether the data defines the scene.
bool Exists(std::string_view name);
/// The name of the loaded scene; empty before the first.
const std::string& Current();

/// Reads every asset and builds every scene and template once without running it, which leaves all of the
/// data's mistakes in the library's problems.
void CheckAllData();

}  // namespace hm::Scenes
