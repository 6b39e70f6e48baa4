#pragma once

#include <array>

namespace hm {

/// The graphics quality level. An engine service, so it outlives scenes.
class Quality {
public:
    struct Settings {
        int lightsPerDraw;
        float smallestDetail;  ///< Pieces whose size over their distance is below this are left out.
        float weatherShare;    ///< How many of the snowflakes and clouds are drawn.
        int shadowMapSize;
    };

    static constexpr int kLevelCount = 3;
    static constexpr int kDefaultLevel = 1;

    static bool IsLevel(int candidate) { return candidate >= 0 && candidate < kLevelCount; }

    int Level() const { return level; }
    /// A level that does not exist selects the default.
    void SetLevel(int wanted) { level = IsLevel(wanted) ? wanted : kDefaultLevel; }
    const Settings& Current() const { return kLevels[level]; }

private:
    static constexpr std::array<Settings, kLevelCount> kLevels{{
        {4, 0.016f, 0.35f, 1024},
        {6, 0.009f, 0.7f, 1536},
        {6, 0.004f, 1.0f, 2048},
    }};

    int level = kDefaultLevel;
};

}  // namespace hm
