#pragma once

#include "game/Save/BaseSaver.h"

namespace hm {

class AudioSource;

/// Saves the volume and pitch of the `AudioSource` beside it, and whether it plays. A load never stops it.
class AudioSourceSaver final : public BaseSaver {
public:
    void OnSave(const std::string& fileName, const SaveSettings& settings) override;
    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;
    void OnCreate() override;

private:
    SaveList List() const override { return SaveList::Ends; }

    Ref<AudioSource> audioSource;
};

}  // namespace hm
