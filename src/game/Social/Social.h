#pragma once

#include "platform/scene/Component.h"

namespace hm {

struct AuthChange;
class Text;

/// Signs the player in, fetches the cloud copy and leaves the scene "Initialize" for the menu, once. It lives
/// on, but from then on neither restores files nor changes the scene.
class Social final : public Component {
public:
    /// The cloud key of the backup that earlier versions kept.
    static constexpr std::string_view kOldBackupKey = "SnapshotBackup";

    static void Describe(Type<Social>& type);
    static Social* Instance();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void OnAuthStatusChange(const AuthChange& change);
    void OnSynchronizeComplete(bool succeeded);
    void LoadFromCloud();
    void MigrateOldBackup();
    void Leave();
    Routine LoadGameScene();
    void UpdateTextInfo(const std::string& term);
    static std::string RestoredTerm();

    Ref<Text> textInfo;
    bool isFirstSynchronize = true;
    bool leaving = false;
};

}  // namespace hm
