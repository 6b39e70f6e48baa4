/*
 * Turns keyed values into the bytes of one file and back. Encoding builds the JSON body first,
 * because the header holds the body's checksum and can only be made once the body is whole.
 * Decoding goes the other way: it checks kind, version and checksum, and only then hands the body
 * to the JSON parser.
 */
#include "backends/json/JsonStore.h"

#include <fmt/core.h>
#include <zlib.h>

#include "backends/json/JsonText.h"
#include "backends/posix/PosixDisk.h"

namespace hm {
namespace {

constexpr std::string_view kKind = "hollowmere-store ";
constexpr std::string_view kVersion = "1 ";
// Only a first guess for reserving space; the body grows past it when entries are longer.
constexpr std::size_t kTypicalEntryBytes = 64;

std::string HeaderFor(std::string_view body) {
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    // The checksum is padded to eight digits, so 0x1f is written as 0000001f.
    return fmt::format("{}{}{:08x}\n", kKind, kVersion, checksum);
}

}  // namespace

Bytes JsonStoreFormat::Encode(const KeyedValues& values) const {
    std::string body = "{";
    body.reserve(values.All().size() * kTypicalEntryBytes);
    for (const auto& [key, value] : values.All()) {
        // The opening brace alone makes the size 1, so the first entry gets no comma and each
        // later one does.
        if (body.size() > 1) body += ',';
        body += '\n';
        json::AppendString(body, key);
        body += ':';
        json::Append(body, value);
    }
    body += "\n}\n";
    return Seal(body);
}

Bytes JsonStoreFormat::Seal(std::string_view body) {
    const std::string header = HeaderFor(body);
    Bytes bytes(header.size() + body.size());
    char* start = reinterpret_cast<char*>(bytes.data());
    header.copy(start, header.size());
    body.copy(start + header.size(), body.size());
    return bytes;
}

std::optional<KeyedValues> JsonStoreFormat::Decode(std::span<const std::uint8_t> bytes,
                                                   std::string& problem) const {
    const auto refuse = [&](std::string_view reason) {
        problem = reason;
        return std::nullopt;
    };
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t headerEnd = text.find('\n');
    if (!text.starts_with(kKind) || headerEnd == text.npos) return refuse("not a stored file");
    if (!text.substr(kKind.size()).starts_with(kVersion)) return refuse("unknown version");
    const std::string_view body = text.substr(headerEnd + 1);
    // The header is built anew from the body and compared as text, line break included, so a
    // differently spaced or shortened header is refused too.
    if (!text.starts_with(HeaderFor(body))) return refuse("wrong checksum");

    const std::optional<StoredValue> root = json::Parse(body, problem);
    if (!root) return std::nullopt;
    const auto* record = root->As<StoredRecord>();
    if (!record) return refuse("no keyed values");
    KeyedValues values;
    for (const auto& [key, value] : *record) values.Put(key, value);
    return values;
}

StoredValue JsonStoreFormat::ParseJson(std::string_view text) const {
    std::string problem;
    // Malformed text gives a default value, and the reason is dropped.
    return json::Parse(text, problem).value_or(StoredValue());
}

std::unique_ptr<Store> OpenStore(const std::filesystem::path& folder) {
    return std::make_unique<Store>(folder, std::make_unique<PosixDisk>(),
                                   std::make_unique<JsonStoreFormat>());
}

}  // namespace hm
