/*
 * Converts bytes to Base64 text and back. Both directions shift their input into `held` and take
 * groups off its top, while `bits` counts those not yet taken.
 */
#include "platform/store/Base64.h"

#include <array>

namespace hm {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kNoDigit = 0xff;

constexpr auto kDigits = [] {
    std::array<std::uint8_t, 256> digits{};
    digits.fill(kNoDigit);
    for (std::size_t digit = 0; digit < kAlphabet.size(); ++digit) {
        digits[static_cast<std::uint8_t>(kAlphabet[digit])] = static_cast<std::uint8_t>(digit);
    }
    return digits;
}();

}  // namespace

std::string ToBase64(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::uint32_t held = 0;
    int bits = 0;
    for (std::uint8_t byte : bytes) {
        // Old bits may fall off the top of `held`: they have been written already, and at most 12
        // are ever pending.
        held = held << 8 | byte;
        for (bits += 8; bits >= 6; bits -= 6) text += kAlphabet[held >> (bits - 6) & 63];
    }
    // Fills the last digit with zero bits. The single byte 77 gives digit 19, then its last two
    // bits give 16: "TQ==".
    if (bits > 0) text += kAlphabet[held << (6 - bits) & 63];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // At most two signs are padding; any other '=' is no digit and fails below.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
    Bytes bytes;
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t held = 0;
    int bits = 0;
    for (char letter : text) {
        const std::uint8_t digit = kDigits[static_cast<std::uint8_t>(letter)];
        if (digit == kNoDigit) return std::nullopt;
        held = held << 6 | digit;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(held >> bits));
        }
    }
    return bytes;
}

}  // namespace hm
