#include "backends/services/FolderCloud.h"

#include "backends/services/LocalServices.h"
#include "platform/core/Scheduler.h"

namespace hm {

FolderCloud::~FolderCloud() {
    if (underWay > 0) Exchange();
}

void FolderCloud::Set(std::string_view key, StoredValue value) {
    values.Put(key, value);
    unsent.Put(key, std::move(value));
}

void FolderCloud::Synchronize() {
    ++underWay;
    const auto finish = [this] {
        --underWay;
        onSynchronizeComplete.Raise(Exchange());
    };
    Delay(*this, kServiceLatency, finish, Timeline::Real);
}

bool FolderCloud::Exchange() {
    if (!available) return false;
    // Other devices of the player may be exchanging at this moment; each takes its turn.
    const std::unique_ptr<DiskLock> turn = folder->Hold();
    if (!turn) return false;
    auto [outcome, remote] = folder->Read(kFileName);
    if (outcome == Store::Outcome::Failed || outcome == Store::Outcome::Damaged) return false;
    bool changed = false;
    for (const auto& [key, value] : unsent.All()) {
        changed |= !remote.Has(key) || *remote.Find(key) != value;
        remote.Put(key, value);
    }
    if (changed && !folder->Write(kFileName, remote)) return false;
    values = std::move(remote);
    unsent = {};
    return true;
}

}  // namespace hm
