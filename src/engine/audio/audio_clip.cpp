/*
 * Loads a clip's encoded bytes and works out its length by searching them for format marks and
 * reading the numbers at fixed offsets from these. Each format has a function that returns an
 * amount and a rate, and `Read` divides one by the other.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include <boost/endian/conversion.hpp>

#include "engine/io/resources.h"

namespace engine {
namespace {

// Lengths come from the files' headers, so that they are known without a decoder or a sound device.

/// The little-endian 32-bit number `offset` bytes into the mark found at `mark`; 0 when there is none.
std::uint32_t NumberAt(std::string_view bytes, std::size_t mark, std::size_t offset) {
    // `npos` is tested first, because adding to it would wrap round to a small number and pass the
    // size check.
    if (mark == std::string_view::npos || mark + offset + sizeof(std::uint32_t) > bytes.size()) {
        return 0;
    }
    return boost::endian::load_little_u32(reinterpret_cast<const unsigned char*>(&bytes[mark + offset]));
}

// Samples for Ogg and bytes for WAV; only the quotient is used, so the unit cancels out.
struct Extent {
    std::uint32_t units;
    std::uint32_t unitsPerSecond;
};

Extent OggExtent(std::string_view bytes) {
    constexpr std::size_t kSamplesSoFarInPage = 6;
    constexpr std::size_t kSampleRateInHeader = 12;
    // The explicit length keeps the final zero byte, at which a view made from the bare literal
    // would stop.
    constexpr std::string_view kPageStart("OggS\0", 5);
    // The count in a page runs from the start of the stream, so the last page holds the total. Its
    // low 32 bits are read.
    return {NumberAt(bytes, bytes.rfind(kPageStart), kSamplesSoFarInPage),
            NumberAt(bytes, bytes.find("\1vorbis"), kSampleRateInHeader)};
}

Extent WavExtent(std::string_view bytes) {
    constexpr std::size_t kSizeInChunk = 4;
    constexpr std::size_t kByteRateInFormat = 16;
    // 176400 bytes of data at 88200 bytes per second make 2 seconds.
    return {NumberAt(bytes, bytes.find("data"), kSizeInChunk),
            NumberAt(bytes, bytes.find("fmt "), kByteRateInFormat)};
}

} // namespace

std::shared_ptr<const AudioClip> AudioClip::Read(const Resources& resources, const std::string& name) {
    // The order matters when both files exist: the Ogg file wins.
    for (const auto& [extension, extentOf] : {std::pair(".ogg", &OggExtent), std::pair(".wav", &WavExtent)}) {
        if (auto bytes = resources.Assets().Read(name + extension)) {
            const Extent extent = extentOf(*bytes);
            // The rate is 0 when its mark is missing or the header is cut short. A missing amount
            // is let through and gives a length of zero.
            if (extent.unitsPerSecond == 0) {
                throw std::runtime_error(name + extension + " is not a sound file");
            }
            const Seconds length(static_cast<float>(extent.units) /
                                 static_cast<float>(extent.unitsPerSecond));
            return std::make_shared<AudioClip>(AudioClip{name, std::move(*bytes), length});
        }
    }
    return nullptr;
}

} // namespace engine
