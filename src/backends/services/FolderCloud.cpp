#include "backends/services/FolderCloud.h"

#include "backends/services/LocalServices.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace hm {

FolderCloud::~FolderCloud() {
    // The game is ending and draws no more frames, so this exchange may wait a little longer for its turn.
    if (underWay > 0 && Exchange(kLastTurnPatience) == Turn::Busy)
        log::Warning("The cloud is busy with another device; the last exchange is put off to the next start");
}

void FolderCloud::Set(std::string_view key, StoredValue value) {
    values.Put(key, value);
    unsent.Put(key, std::move(value));
}

void FolderCloud::Synchronize() {
    ++underWay;
    StartRoutine(*this, Synchronizing());
}

Routine FolderCloud::Synchronizing() {
    co_await RealSeconds(kServiceLatency);
    const double since = Time::RealNow();
    Turn turn;
    while ((turn = Exchange(Store::kHoldPatience)) == Turn::Busy && Time::RealNow() - since < kTurnSeconds)
        co_await NextFrame();
    // What is unsent stays so, and goes with the next exchange: the next upload or save asks for one.
    if (turn == Turn::Busy) log::Warning("The cloud is busy with another device; the exchange is put off");
    --underWay;
    onSynchronizeComplete.Raise(turn == Turn::Done);
}

FolderCloud::Turn FolderCloud::Exchange(std::chrono::milliseconds patience) {
    if (!available) return Turn::Failed;
    // Other devices of the player may be exchanging at this moment; each takes its turn.
    const std::unique_ptr<DiskLock> turn = folder->Hold(patience);
    if (!turn) return folder->WasBusy() ? Turn::Busy : Turn::Failed;
    auto [outcome, remote] = folder->Read(kFileName);
    if (outcome == Store::Outcome::Failed || outcome == Store::Outcome::Damaged) return Turn::Failed;
    bool changed = false;
    for (const auto& [key, value] : unsent.All()) {
        changed |= !remote.Has(key) || *remote.Find(key) != value;
        remote.Put(key, value);
    }
    if (changed && !folder->Write(kFileName, remote)) return Turn::Failed;
    values = std::move(remote);
    unsent = {};
    return Turn::Done;
}

}  // namespace hm
