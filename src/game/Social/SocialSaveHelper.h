#pragma once

#include "platform/scene/Component.h"

namespace hm {

class SaveManager;

/// Uploads the cloud copy during play: after each save, at intervals, and when the scene ends.
class SocialSaveHelper final : public Component {
public:
    static void Describe(Type<SocialSaveHelper>& type);

    void OnEnable() override;
    void OnStart() override { RestartUploads(); }
    void OnDisable() override { Save(); }

private:
    void Save();
    void OnSaveStart() { uploads.Stop(); }
    void OnSaveEnd();
    void RestartUploads();
    Routine UploadAtIntervals();

    float saveEverySeconds = 90;  ///< Real time.
    RoutineHandle uploads;
    Ref<SaveManager> saveManager;
};

}  // namespace hm
