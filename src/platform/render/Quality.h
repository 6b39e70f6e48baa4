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
        /// The pixels that the world is drawn with at most: a screen with more has the world drawn with fewer
        /// and stretched over it, in blocks of whole pixels where it is stretched twice or more, so that a
        /// frame costs about the same on every screen.
        int worldPixels;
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
        {4, 0.016f, 0.35f, 1024, 960 * 540},
        {6, 0.009f, 0.7f, 1536, 1280 * 720},
        {6, 0.004f, 1.0f, 2048, 1600 * 900},
    }};

    int level = kDefaultLevel;
};

}  // namespace hm
