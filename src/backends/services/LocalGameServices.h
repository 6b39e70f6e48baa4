#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/services/GameServices.h"
#include "platform/store/Store.h"

namespace hm {

class SceneObject;

/// Signs in a local player. Achievements are kept in the profile and merged with the account's at sign-in and
/// at the end. The view and the notice of an unlock are the templates "Achievements view" and "Achievement
/// notice".
class LocalGameServices final : public GameServices, private Lifetime {
public:
    static constexpr std::string_view kFileName = "Achievements.save";

    LocalGameServices(Store& profile, std::unique_ptr<Store> account, bool available)
        : profile(profile), account(std::move(account)), available(available) {}
    ~LocalGameServices() override;

    bool IsAvailable() const override { return available; }
    void SignIn() override;
    bool IsSignedIn() const override { return signedIn; }
    void LoadDescriptions(Answer<const std::vector<const AchievementDescription*>&> answer) override;
    void LoadProgress(Answer<const std::vector<AchievementProgress>&> answer) override;
    void ReportProgress(const std::string& id, double percent, Answer<> answer) override;
    void ShowAchievements(std::function<void()> onClosed) override;

private:
    void Later(std::function<void()> call);
    std::string SignedOutError() const;
    Routine Authenticating();
    /// False when storage refused or another device held the account beyond `patience`.
    bool MergeWithAccount(std::chrono::milliseconds patience);
    std::vector<AchievementProgress> Progress();
    std::string Record(const std::string& id, double percent);
    Routine Announce(const AchievementDescription* description);

    Store& profile;
    std::unique_ptr<Store> account;
    bool available;
    bool signedIn = false;
    Ref<SceneObject> view;
    Ref<SceneObject> notice;
};

}  // namespace hm
