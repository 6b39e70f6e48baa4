/*
 * Signs the player in, brings the cloud's save to this device and then loads the menu scene.
 * OnStart begins the sign-in, its status event starts a cloud synchronisation, and the first
 * completion of that restores a save before uploads are allowed. Whichever step fails or finishes,
 * the way on is Leave, which acts once, so the player still reaches the menu when a service is
 * missing or reports an error.
 */
#include "game/Social/Social.h"

#include "game/Social/CloudSave.h"
#include "game/Social/SocialAchievements.h"
#include "game/core/menu/SceneNames.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/services/CloudStore.h"
#include "platform/store/Base64.h"
#include "platform/store/Store.h"
#include "platform/widgets/Text.h"

namespace hm {
namespace {

constexpr float kLeaveSeconds = 1.5f;
constexpr std::string_view kMigratedKey = "IS_MIGRATED";
constexpr std::string_view kOldSaveMember = "Hollow_Mere_2_Save";

}  // namespace

HM_COMPONENT(Social);

void Social::Describe(Type<Social>& type) {
    type.Field("textInfo", &Social::textInfo);
}

Social* Social::Instance() {
    return Single<Social>();
}

void Social::OnCreate() {
    // The object outlives the change to the menu, so later service events can still arrive; the
    // leaving and isFirstSynchronize flags keep them from restoring or loading again.
    KeepAcrossScenes(Object());
}

void Social::OnEnable() {
    if (auto* services = Provided<GameServices>()) {
        services->onAuthStatusChange.Subscribe(
            WhileEnabled(), [this](const AuthChange& change) { OnAuthStatusChange(change); });
    }
    if (auto* cloud = Provided<CloudStore>()) {
        cloud->onSynchronizeComplete.Subscribe(WhileEnabled(),
                                               [this](bool succeeded) { OnSynchronizeComplete(succeeded); });
    }
}

void Social::OnStart() {
    auto* services = Provided<GameServices>();
    if (!services || !services->IsAvailable()) {
        UpdateTextInfo("Auth Status Game Services Not Available");
        return Leave();
    }
    UpdateTextInfo("Auth Status In Progress");
    services->SignIn();
}

void Social::OnAuthStatusChange(const AuthChange& change) {
    if (!change.error.empty()) {
        UpdateTextInfo("Auth Status Error Auth");
        Leave();
        return log::Error("Failed login with error : {}", change.error);
    }
    log::Info("Received auth status change event");
    log::Info("Auth status: {}", NameOf(change.status));
    if (change.status == AuthStatus::NotAvailable) {
        UpdateTextInfo("Auth Status Not Available");
        return Leave();
    }
    // Other statuses are passed over, and the screen waits for a later event.
    if (change.status != AuthStatus::Authenticated) return;

    log::Info("Local player: {}", change.player);
    SocialAchievements::LoadAchievementDescriptions();
    SocialAchievements::LoadAchievements();
    auto* cloud = Provided<CloudStore>();
    // Once leaving has begun no synchronisation is started here, and the repeated Leave does
    // nothing.
    if (leaving || !cloud || !cloud->IsAvailable()) return Leave();
    UpdateTextInfo("Auth Status Sync Cloud");
    cloud->Synchronize();
}

void Social::OnSynchronizeComplete(bool succeeded) {
    // The exchange comes first, so the first completion uses up the flag even when the scene is
    // already being left. The synchronisation that MigrateOldBackup starts finds it false and
    // returns here.
    if (!std::exchange(isFirstSynchronize, false) || leaving) return;
    if (succeeded) {
        const bool migrated = Provided<CloudStore>()->Values().LoadOr(kMigratedKey, std::int64_t{0}) != 0;
        migrated ? LoadFromCloud() : MigrateOldBackup();
        // Uploads are allowed only after the restore has been tried; otherwise this device's files
        // could overwrite a cloud copy it had not yet looked at.
        CloudSave::AllowUploads();
    }
    Leave();
}

void Social::LoadFromCloud() {
    if (CloudSave::LoadFromCloud()) UpdateTextInfo(RestoredTerm());
}

std::string Social::RestoredTerm() {
    // The run on this device stays when it is further along than the cloud's.
    return CloudSave::KeptLocalRun() ? "Auth Status Load Cloud Settings" : "Auth Status Load Cloud Save";
}

void Social::MigrateOldBackup() {
    CloudStore& cloud = *Provided<CloudStore>();
    // The mark is set before the backup is read and does not depend on the result. Once the cloud
    // holds it, later starts take the LoadFromCloud path.
    cloud.Set(kMigratedKey, ToStored(1));
    cloud.Synchronize();
    const StoredValue backup =
        Provided<Store>()->ParseJson(cloud.Values().LoadOr(kOldBackupKey, std::string()));
    const StoredValue* member = backup.Field(kOldSaveMember);
    const std::string* encoded = member ? member->As<std::string>() : nullptr;
    // A missing member, one that is not text, or text that does not decode leaves this empty, and
    // no restore is tried.
    const std::optional<Bytes> data = encoded ? FromBase64(*encoded) : std::nullopt;
    if (data && CloudSave::LoadFromByteArray(*data)) UpdateTextInfo(RestoredTerm());
}

void Social::Leave() {
    // Several paths may end here, but only the first call sees false and starts the routine, so
    // the menu is loaded once.
    if (!std::exchange(leaving, true)) Start(LoadGameScene());
}

Routine Social::LoadGameScene() {
    // Leaves the last status on screen for 1.5 seconds before the loading text replaces it.
    co_await Seconds(kLeaveSeconds);
    UpdateTextInfo("Auth Status Load Game");
    Scenes::LoadInBackground(SceneNames::kMenu);
}

void Social::UpdateTextInfo(const std::string& term) {
    if (textInfo) textInfo->SetTerm(term);
}

}  // namespace hm
