#pragma once

#include "platform/store/Store.h"

namespace hm {

/// One header line, `hollowmere-store VERSION CRC32`, then a JSON object with one key a line. The checksum
/// covers everything after the header.
class JsonStoreFormat final : public StoreFormat {
public:
    Bytes Encode(const KeyedValues& values) const override;
    std::optional<KeyedValues> Decode(std::span<const std::uint8_t> bytes,
                                      std::string& problem) const override;
    StoredValue ParseJson(std::string_view text) const override;

    /// The file around a JSON text.
    static Bytes Seal(std::string_view body);
};

/// The store in a folder of this device. The folder is made by the first write.
std::unique_ptr<Store> OpenStore(const std::filesystem::path& folder);

}  // namespace hm
