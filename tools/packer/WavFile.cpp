/*
 * Builds a complete WAV file in memory: a fixed 44-byte header, then the samples. The two Put
 * helpers write each number low byte first by shifting, so the bytes come out the same on any
 * host.
 */
#include "tools/packer/WavFile.h"

namespace packer {
namespace {

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int channels, int sampleRate) {
  // Counts the values of all channels together, two bytes each.
  auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
  auto blockAlign = static_cast<std::uint16_t>(channels * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataSize);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // This size leaves out the 8 bytes up to and including itself: 100 samples give 36 + 200 = 236.
  PutU32(out, 36 + dataSize);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, static_cast<std::uint16_t>(channels));
  PutU32(out, static_cast<std::uint32_t>(sampleRate));
  // Bytes per second: 44100 Hz in stereo gives 44100 * 4 = 176400.
  PutU32(out, static_cast<std::uint32_t>(sampleRate) * blockAlign);
  PutU16(out, blockAlign);
  PutU16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutU32(out, dataSize);
  for (std::int16_t s : samples) PutU16(out, static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace packer
