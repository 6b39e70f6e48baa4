/*
 * Plays the part of an online achievement service with two stores, the profile and the account.
 * Progress is recorded in the profile at once, and a merge brings both stores to the higher value
 * of each achievement. Signing in runs the first merge as a routine over several frames if need
 * be, and the destructor runs a last one for steps recorded since. Answers to callers go through
 * Later, so they arrive after the service's delay.
 */
#include "backends/services/LocalGameServices.h"

#include "backends/services/LocalServices.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"
#include "platform/scene/World.h"
#include "platform/services/AchievementCard.h"
#include "platform/services/AchievementDescription.h"
#include "platform/services/AchievementsView.h"

namespace hm {
namespace {

constexpr float kNoticeSeconds = 4;
/// A sum of equal steps may fall a rounding error short of 100.
constexpr double kComplete = 100 - 1e-6;

// Keeps the higher value for each id, with a missing one counted as 0, and leaves ids found only
// in `file` alone. Progress is thus never lowered, and merging the same values twice changes
// nothing.
void RaiseTo(StoredFile& file, const KeyedValues& others) {
    file.Update([&](KeyedValues& own) {
        for (const auto& [id, value] : others.All()) {
            own.Save(id, std::max(own.LoadOr(id, 0.0), others.LoadOr(id, 0.0)));
        }
    });
}

}  // namespace

LocalGameServices::~LocalGameServices() {
    // The game is ending and draws no more frames, so this merge may wait a little longer for its turn.
    if (signedIn && !MergeWithAccount(kLastTurnPatience) && account->WasBusy())
        log::Warning(
            "The account is busy with another device; the achievements are merged at the next start");
}

void LocalGameServices::SignIn() {
    Later([this] {
        if (!available) return onAuthStatusChange.Raise({AuthStatus::NotAvailable});
        onAuthStatusChange.Raise({AuthStatus::Authenticating});
        StartRoutine(*this, Authenticating());
    });
}

Routine LocalGameServices::Authenticating() {
    co_await RealSeconds(kServiceLatency);
    // Set before the merge, so a busy account does not stop the sign-in, and the destructor will
    // try the merge again.
    signedIn = true;
    const double since = Time::RealNow();
    // Only a busy account is tried again; after another kind of failure the loop ends at once.
    while (!MergeWithAccount(Store::kHoldPatience) && account->WasBusy() &&
           Time::RealNow() - since < kTurnSeconds)
        co_await NextFrame();
    // The profile keeps every step meanwhile; the merge as the game ends takes them to the account.
    if (account->WasBusy())
        log::Warning("The account is busy with another device; the achievements are merged with it later");
    onAuthStatusChange.Raise({AuthStatus::Authenticated, "Player of this device"});
}

void LocalGameServices::LoadDescriptions(Answer<const std::vector<const AchievementDescription*>&> answer) {
    // The list is passed on even when nobody is signed in, together with the error. Both are read
    // when the delay ends.
    Later([this, answer] { answer(AllAssets<AchievementDescription>(), SignedOutError()); });
}

void LocalGameServices::LoadProgress(Answer<const std::vector<AchievementProgress>&> answer) {
    Later([this, answer] { answer(Progress(), SignedOutError()); });
}

void LocalGameServices::ReportProgress(const std::string& id, double percent, Answer<> answer) {
    // The step is recorded during this call, as the capture is evaluated; only the answer waits.
    Later([answer, error = signedIn ? Record(id, percent) : SignedOutError()] { answer(error); });
}

void LocalGameServices::ShowAchievements(std::function<void()> onClosed) {
    if (view) return;
    const Template source = Template::Find("Achievements view");
    // Without a view to close, `onClosed` is still called, so a caller waiting for it can go on.
    if (!source.Get<AchievementsView>()) return Later(std::move(onClosed));
    view = source.Instantiate();
    view->Get<AchievementsView>()->Show(Progress(), signedIn, std::move(onClosed));
}

void LocalGameServices::Later(std::function<void()> call) {
    Delay(*this, kServiceLatency, std::move(call), Timeline::Real);
}

std::string LocalGameServices::SignedOutError() const {
    return signedIn ? "" : "nobody is signed in";
}

bool LocalGameServices::MergeWithAccount(std::chrono::milliseconds patience) {
    // Read afresh: another device may have written since, and keep it out until this is done.
    const std::unique_ptr<DiskLock> turn = account->Hold(patience);
    if (!turn) return false;
    // The profile takes from the account first, then gives back the result. With 40 here and 65
    // there, both end at 65; an achievement known to one side only reaches the other.
    RaiseTo(profile.File(kFileName), account->Read(kFileName).values);
    StoredFile shared(*account, std::string(kFileName));
    RaiseTo(shared, profile.File(kFileName).Values());
    return true;
}

std::vector<AchievementProgress> LocalGameServices::Progress() {
    const KeyedValues& values = profile.File(kFileName).Values();
    std::vector<AchievementProgress> progress;
    for (const auto& [id, value] : values.All()) {
        progress.push_back({id, std::clamp(values.LoadOr(id, 0.0), 0.0, 100.0)});
    }
    return progress;
}

std::string LocalGameServices::Record(const std::string& id, double percent) {
    const auto* description = FindAsset<AchievementDescription>(id);
    if (!description) return "unknown achievement";
    StoredFile& file = profile.File(kFileName);
    // Makes the comparison with 100 below exact: 99.9999999 becomes 100, and so does 120.
    if (percent >= kComplete) percent = 100;
    // A repeated or lower value counts as success without a write. Once 100 is stored nothing
    // passes this line, so the unlock is not announced again.
    if (percent <= file.LoadOr(id, 0.0)) return "";
    if (!file.Save(id, percent)) return "the progress could not be stored";
    if (percent == 100) StartRoutine(*this, Announce(description));
    return "";
}

Routine LocalGameServices::Announce(const AchievementDescription* description) {
    // Notices take turns: each waits at least one frame, then until the one on display is gone. No
    // co_await stands between finding `notice` empty and setting it, so two waiting routines
    // cannot both go ahead.
    do {
        co_await NextFrame();
    } while (notice);
    const Template source = Template::Find("Achievement notice");
    if (!source.Get<AchievementCard>()) co_return;
    notice = source.Instantiate();
    notice->Get<AchievementCard>()->Show(*description, 100);
    KeepAcrossScenes(*notice);
    co_await RealSeconds(kNoticeSeconds);
    // The notice may have been destroyed elsewhere during the wait.
    if (notice) Destroy(*notice);
}

}  // namespace hm
