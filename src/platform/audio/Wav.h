#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

/// Plain 16-bit WAV files at the mixer's rate.
namespace hm {

using Samples = std::vector<std::int16_t>;

/// `samples` are interleaved and within [-1, 1].
bool WriteWav(const std::filesystem::path& file, std::span<const float> samples, int channels);
/// Nothing unless the file is mono and exactly as `WriteWav` writes it.
std::optional<Samples> ReadWav(const std::filesystem::path& file);

}  // namespace hm
