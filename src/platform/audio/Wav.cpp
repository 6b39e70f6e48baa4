/*
 * Writes and reads 16-bit WAV files by copying a header struct and the samples as raw bytes.
 * `HeaderFor` derives the header from the sample count and channels; the writer stores it and the
 * reader demands an equal one, so a change to it also makes files written earlier unreadable.
 */
#include "platform/audio/Wav.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>

#include "platform/audio/SampleRate.h"

namespace hm {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV data is copied as it lies in memory");

// Mirrors the first 44 bytes of the file, so the order and size of the members must stay. Each
// number lies at a multiple of its size, which leaves no padding.
struct Header {
    char riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t remainingBytes = 0;
    char wave[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t encoding = 1;
    std::uint16_t channels = 0;
    std::uint32_t rate = kSampleRate;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = 0;
    std::uint16_t bitsPerSample = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = 0;

    bool operator==(const Header&) const = default;
};

Header HeaderFor(std::size_t sampleCount, int channels) {
    Header header;
    header.channels = static_cast<std::uint16_t>(channels);
    header.bytesPerFrame = header.channels * sizeof(std::int16_t);
    header.bytesPerSecond = header.rate * header.bytesPerFrame;
    header.dataBytes = static_cast<std::uint32_t>(sampleCount * sizeof(std::int16_t));
    // Counts the bytes after this field: 100 mono samples make 200 data bytes, plus 36 of header,
    // so 236.
    header.remainingBytes = header.dataBytes + sizeof(Header) - offsetof(Header, wave);
    return header;
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, std::span<const float> samples, int channels) {
    Samples whole(samples.size());
    std::ranges::transform(samples, whole.begin(), [](float sample) {
        // Clamping first keeps the scaled value within 16 bits; -1 becomes -32767, not -32768.
        return static_cast<std::int16_t>(std::lrint(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX));
    });
    const Header header = HeaderFor(whole.size(), channels);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(whole.data()), header.dataBytes);
    // Buffered bytes may fail only when flushed, so the result is taken after that. A file that
    // couldn't be opened also ends up as false here.
    return out.flush().good();
}

std::optional<Samples> ReadWav(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // Also keeps the subtraction below from wrapping round for files shorter than a header.
    if (error || size <= sizeof(Header)) return std::nullopt;
    const std::size_t count = (size - sizeof(Header)) / sizeof(std::int16_t);

    std::ifstream in(file, std::ios::binary);
    Header header;
    // The expected header follows from the file's size, so a file cut short or carrying further
    // chunks is refused, like one in stereo or at another rate.
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || header != HeaderFor(count, 1)) {
        return std::nullopt;
    }
    Samples samples(count);
    if (!in.read(reinterpret_cast<char*>(samples.data()), header.dataBytes)) return std::nullopt;
    return samples;
}

}  // namespace hm
