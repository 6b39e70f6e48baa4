#pragma once

#include "platform/core/Routine.h"
#include "platform/services/CloudStore.h"
#include "platform/store/Store.h"

namespace hm {

/// A cloud store in a folder of this device.
class FolderCloud final : public CloudStore, private Lifetime {
public:
    static constexpr std::string_view kFileName = "Cloud.save";

    FolderCloud(std::unique_ptr<Store> folder, bool available)
        : folder(std::move(folder)), available(available) {}
    /// A synchronisation that is under way still reaches the folder.
    ~FolderCloud() override;

    bool IsAvailable() const override { return available; }
    const KeyedValues& Values() const override { return values; }
    void Set(std::string_view key, StoredValue value) override;
    void Synchronize() override;

private:
    enum class Turn { Done, Busy, Failed };

    Routine Synchronizing();
    /// Sends what is unsent and takes what the folder holds, waiting up to `patience` for another device.
    Turn Exchange(std::chrono::milliseconds patience);

    std::unique_ptr<Store> folder;
    bool available;
    KeyedValues values;
    KeyedValues unsent;
    int underWay = 0;
};

}  // namespace hm
