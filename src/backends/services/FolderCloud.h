#pragma once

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
    bool Exchange();

    std::unique_ptr<Store> folder;
    bool available;
    KeyedValues values;
    KeyedValues unsent;
    int underWay = 0;
};

}  // namespace hm
