#pragma once

#include "game/Save/BaseSaver.h"
#include "platform/scene/SceneEvent.h"

namespace hm {

/// Saves its object's world pose and local scale. The flags choose what is written; a load applies whatever
/// it finds.
class TransformSaver final : public BaseSaver {
public:
    static void Describe(Type<TransformSaver>& type);

    void OnSave(const std::string& fileName, const SaveSettings& settings) override;
    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;

private:
    bool savePosition = true;
    bool saveRotation = true;
    bool saveScale = true;
    SceneEvent onLoadStart;
    SceneEvent onLoadEnd;
};

}  // namespace hm
