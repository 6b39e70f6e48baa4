/*
 * Keeps timed uploads out of the way of local saving: the interval loop stops when a save starts
 * and begins afresh when it ends or fails. A finished save is uploaded at once, a failed one is
 * not.
 */
#include "game/Social/SocialSaveHelper.h"

#include "game/Save/SaveManager.h"
#include "game/Social/CloudSave.h"
#include "platform/scene/Type.h"

namespace hm {

HM_COMPONENT(SocialSaveHelper);

void SocialSaveHelper::Describe(Type<SocialSaveHelper>& type) {
    type.Field("saveEverySeconds", &SocialSaveHelper::saveEverySeconds, Positive);
}

void SocialSaveHelper::OnEnable() {
    saveManager = SaveManager::Instance();
    // Without a save manager no save events arrive, but the timed uploads and the one on disable
    // still run.
    if (!saveManager) return;
    saveManager->onSaveStart.Subscribe(WhileEnabled(), [this] { OnSaveStart(); });
    saveManager->onSaveEnd.Subscribe(WhileEnabled(), [this] { OnSaveEnd(); });
    saveManager->onSaveFailed.Subscribe(WhileEnabled(), [this] { RestartUploads(); });
}

void SocialSaveHelper::Save() {
    // The cloud may hold the only sound copy of a run whose local file was unreadable.
    if (!saveManager || !saveManager->HasLoadFailed()) CloudSave::SaveToCloud();
}

void SocialSaveHelper::OnSaveEnd() {
    Save();
    RestartUploads();
}

void SocialSaveHelper::RestartUploads() {
    // Stopping first keeps a single loop alive and makes the full interval, 90 s by default, count
    // from now.
    uploads.Stop();
    uploads = Start(UploadAtIntervals());
}

Routine SocialSaveHelper::UploadAtIntervals() {
    for (;;) {
        co_await RealSeconds(saveEverySeconds);
        Save();
    }
}

}  // namespace hm
