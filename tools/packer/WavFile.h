#pragma once
// 16-bit PCM WAV files, as the game's audio reads them.
#include <cstdint>
#include <vector>

namespace packer {

// The bytes of a WAV file holding the samples (interleaved when there are two channels).
std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int channels, int sampleRate);

}  // namespace packer
