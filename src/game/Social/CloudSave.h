#pragma once

#include <span>

#include "platform/core/Lifetime.h"
#include "platform/store/StoredValue.h"

namespace hm {

/// The cloud copy: the settings file with the save file packed inside it.
class CloudSave : private Lifetime {
public:
    static constexpr std::string_view SaveKey = "SavedDataBytes";

    /// Packs and uploads. False, with nothing sent, while signed out, while the cloud is unavailable, before
    /// `AllowUploads` and when a local file cannot be read.
    static bool SaveToCloud();
    /// Restores the cloud's copy, unless it is the one that this device last uploaded or restored.
    static bool LoadFromCloud();
    /// Replaces both local files in one step. Damaged bytes change nothing. A run on this device that has
    /// been played longer than the copy's is never replaced: then only the settings come from the copy, and
    /// only when this device's are lost or known to be older. A run that is replaced is kept beside, as
    /// `SaveData.twk.replaced`.
    static bool LoadFromByteArray(std::span<const std::uint8_t> data);
    /// Whether the last restore brought the settings alone and left this device's run, which was further
    /// along.
    static bool KeptLocalRun();
    /// For when this device has synchronised and taken what the cloud had to give. It has no effect after a
    /// sound copy could not be stored: this device's files would then overwrite newer ones.
    static void AllowUploads();

private:
    bool uploadsAllowed = false;
    bool restoreFailed = false;
    bool keptLocalRun = false;
};

}  // namespace hm
