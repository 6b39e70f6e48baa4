#include "game/Social/CloudSave.h"

#include <algorithm>

#include "game/Save/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/services/CloudStore.h"
#include "platform/services/GameServices.h"
#include "platform/store/Store.h"

namespace hm {
namespace {

constexpr std::string_view kProgressKey = "GameProgressData";
/// Marks settings that have been uploaded or restored. A file begun anew after damage lacks it.
constexpr std::string_view kSharedKey = "SharedWithCloud";

/// Which cloud copies are this device's own. It is a file apart, since it must not travel with the copy.
constexpr std::string_view kOwnCopiesFile = "CloudCopies.save";
/// The fingerprint of the copy last restored, or last seen to have arrived in the cloud.
constexpr std::string_view kSettledKey = "Settled";
/// The fingerprints of the latest uploads: the game may end before it hears whether one arrived.
constexpr std::string_view kSentKey = "Sent";
constexpr size_t kMostSentKept = 8;
/// The fingerprint of the run that this device last uploaded or restored; none after one without a run.
constexpr std::string_view kSharedRunKey = "SharedRun";

using Fingerprints = std::vector<std::uint64_t>;

/// FNV-1a.
std::uint64_t FingerprintOf(std::span<const std::uint8_t> bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (std::uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

bool IsConnected() {
    const auto* cloud = Provided<CloudStore>();
    const auto* services = Provided<GameServices>();
    return cloud && cloud->IsAvailable() && services && services->IsSignedIn();
}

Bytes CloudCopy() {
    return Provided<CloudStore>()->Values().LoadOr(CloudSave::SaveKey, Bytes());
}

StoredFile& OwnCopies() {
    return Provided<Store>()->File(kOwnCopiesFile);
}

bool IsOwn(std::uint64_t fingerprint) {
    const Fingerprints sent = OwnCopies().LoadOr(kSentKey, Fingerprints());
    return OwnCopies().LoadOr(kSettledKey, std::uint64_t{0}) == fingerprint ||
           std::ranges::find(sent, fingerprint) != sent.end();
}

bool NoteSent(std::uint64_t fingerprint, std::optional<std::uint64_t> run) {
    Fingerprints sent = OwnCopies().LoadOr(kSentKey, Fingerprints());
    std::erase(sent, fingerprint);
    if (sent.size() >= kMostSentKept) sent.erase(sent.begin());
    sent.push_back(fingerprint);
    return OwnCopies().Update([&](KeyedValues& copies) {
        copies.Save(kSentKey, sent);
        run ? copies.Save(kSharedRunKey, *run) : copies.Delete(kSharedRunKey);
    });
}

void NoteArrival() {
    if (const std::uint64_t fingerprint = FingerprintOf(CloudCopy()); IsOwn(fingerprint)) {
        OwnCopies().Save(kSettledKey, fingerprint);
    }
}

}  // namespace

bool CloudSave::SaveToCloud() {
    Store& store = *Provided<Store>();
    if (!Use<CloudSave>().uploadsAllowed || !IsConnected() || !store.FileExists(Store::kDefaultFileName)) {
        return false;
    }
    const Store::Reading run = store.Read(SaveManager::SaveDataFileName);
    if (run.outcome == Store::Outcome::Damaged || run.outcome == Store::Outcome::Failed) return false;
    std::optional<Bytes> runBytes;
    if (run.outcome == Store::Outcome::Read) runBytes = store.Encode(run.values);
    const bool packed = store.Defaults().Update([&](KeyedValues& settings) {
        settings.Save(kSharedKey, true);
        settings.Delete(kProgressKey);
        if (runBytes) settings.Save(kProgressKey, *runBytes);
    });
    if (!packed) return false;

    Bytes copy = store.Encode(store.Defaults().Values());
    const std::optional<std::uint64_t> runFingerprint =
        runBytes ? std::optional(FingerprintOf(*runBytes)) : std::nullopt;
    if (!NoteSent(FingerprintOf(copy), runFingerprint)) return false;
    Provided<CloudStore>()->Set(SaveKey, StoredValue(std::move(copy)));
    Provided<CloudStore>()->Synchronize();
    return true;
}

bool CloudSave::LoadFromCloud() {
    if (!IsConnected()) return false;
    const Bytes copy = CloudCopy();
    if (IsOwn(FingerprintOf(copy)) && Provided<Store>()->Defaults().Has(kSharedKey)) return false;
    return LoadFromByteArray(copy);
}

bool CloudSave::LoadFromByteArray(std::span<const std::uint8_t> data) {
    Store& store = *Provided<Store>();
    CloudSave& self = Use<CloudSave>();
    self.keptLocalRun = false;
    std::optional<KeyedValues> settings = data.empty() ? std::nullopt : store.Decode(data);
    if (!settings) return false;
    std::optional<KeyedValues> run;
    if (settings->Has(kProgressKey)) {
        run = store.Decode(settings->LoadOr(kProgressKey, Bytes()));
        if (!run) return false;
        settings->Delete(kProgressKey);
    }
    // Read first, so that a damaged file is set aside rather than replaced.
    const bool sharedSettings = store.Defaults().Has(kSharedKey);
    // Whatever record of the copies this device has, it is the run on this device that says whether the
    // copy is behind it: such a record is lost with the settings.
    const Store::Reading local = store.Read(SaveManager::SaveDataFileName);
    if (local.outcome == Store::Outcome::Failed) return false;
    const bool hasLocalRun = local.outcome == Store::Outcome::Read;
    // A copy without a run ends this device's run only when that run is the one it shared: the player has
    // then begun anew on another device.
    const bool sharedRun = hasLocalRun && OwnCopies().LoadOr(kSharedRunKey, std::uint64_t{0}) ==
                                              FingerprintOf(store.Encode(local.values));
    const bool runIsBehind =
        hasLocalRun &&
        (run ? SaveManager::PlayedSeconds(*run) < SaveManager::PlayedSeconds(local.values) : !sharedRun);
    if (runIsBehind) {
        // The settings still come along unless this device's are sound and it cannot tell which are newer.
        const bool knowsItsCopies = OwnCopies().Has(kSettledKey) || OwnCopies().Has(kSentKey);
        if (sharedSettings && !knowsItsCopies) return false;
    } else if (hasLocalRun && run != local.values &&
               !store.KeepAside(SaveManager::SaveDataFileName, "replaced")) {
        return false;
    }
    settings->Save(kSharedKey, true);
    KeyedValues ownCopies;
    ownCopies.Save(kSettledKey, FingerprintOf(data));
    // A run kept here has not been shared yet.
    if (!runIsBehind && run) ownCopies.Save(kSharedRunKey, FingerprintOf(store.Encode(*run)));
    std::vector<Store::Replacement> files{{std::string(Store::kDefaultFileName), std::move(settings)},
                                          {std::string(kOwnCopiesFile), std::move(ownCopies)}};
    if (!runIsBehind) files.push_back({SaveManager::SaveDataFileName, std::move(run)});
    const bool replaced = store.Replace(files);
    self.restoreFailed = !replaced;
    self.keptLocalRun = replaced && runIsBehind;
    return replaced;
}

bool CloudSave::KeptLocalRun() {
    return Use<CloudSave>().keptLocalRun;
}

void CloudSave::AllowUploads() {
    CloudSave& self = Use<CloudSave>();
    if (self.restoreFailed || self.uploadsAllowed || !IsConnected()) return;
    self.uploadsAllowed = true;
    NoteArrival();
    Provided<CloudStore>()->onSynchronizeComplete.Subscribe(self, [](bool succeeded) {
        if (succeeded) NoteArrival();
    });
}

}  // namespace hm
