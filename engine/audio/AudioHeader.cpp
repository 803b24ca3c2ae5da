/*
 * Works out the length, frequency and channel count of WAV and Ogg data by walking its chunks or
 * pages. Read picks the parser from the first four bytes. ReadWav divides the size of the data
 * chunk by the byte rate; ReadOgg takes the last sample position of the first stream, less its
 * pre-skip, and divides by the sample rate. Data that ends before these are found gives nullopt.
 */
#include "engine/audio/AudioHeader.h"

#include <cstdint>

namespace engine {

namespace {
// Starts at the highest byte, so 44 AC 00 00 in hex gives 44100. The caller must make sure that at
// + width lies inside bytes. The cast keeps bytes of 0x80 and above from being sign-extended.
std::uint64_t LittleEndian(std::string_view bytes, size_t at, int width) {
    std::uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct WavFormat {
    int channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t byteRate = 0;
    int blockAlign = 0;
};

struct OggStream {
    std::uint32_t serial = 0;
    int channels = 0;
    std::uint32_t rate = 0;        // of the granule positions
    std::uint32_t outputRate = 0;  // reported frequency
    std::uint64_t preSkip = 0;
    std::int64_t lastGranule = -1;
};

// Reads the identification packet at the start of the first page's data.
bool ReadIdentification(std::string_view packet, OggStream& stream) {
    // The rate sits at offsets 12 to 15, hence at least 16 bytes.
    if (packet.size() >= 16 && packet[0] == 1 && packet.substr(1, 6) == "vorbis") {
        stream.channels = static_cast<unsigned char>(packet[11]);
        stream.rate = static_cast<std::uint32_t>(LittleEndian(packet, 12, 4));
        stream.outputRate = stream.rate;
        return stream.rate > 0;
    }
    if (packet.size() >= 16 && packet.substr(0, 8) == "OpusHead") {
        stream.channels = static_cast<unsigned char>(packet[9]);
        // Samples to drop from the start of the decoded stream; ReadOgg takes them off the length.
        stream.preSkip = LittleEndian(packet, 10, 2);
        stream.rate = 48000;  // Opus granules always count 48 kHz samples
        std::uint32_t input = static_cast<std::uint32_t>(LittleEndian(packet, 12, 4));
        // Only reported as the frequency, with 0 meaning unspecified; the length is reckoned from
        // the 48 kHz rate.
        stream.outputRate = input ? input : 48000;
        return true;
    }
    return false;
}
}  // namespace

std::optional<AudioHeader> AudioHeader::Read(std::string_view bytes) {
    if (bytes.starts_with("RIFF")) return ReadWav(bytes);
    if (bytes.starts_with("OggS")) return ReadOgg(bytes);
    return std::nullopt;
}

std::optional<AudioHeader> AudioHeader::ReadWav(std::string_view bytes) {
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    WavFormat format;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::string_view id = bytes.substr(at, 4);
        std::uint64_t size = LittleEndian(bytes, at + 4, 4);
        size_t body = at + 8;
        std::uint64_t available = bytes.size() - body;
        // Only the first 16 bytes of the format are needed. A data chunk that comes before any
        // format is stepped over like an unknown one, since its length could not be worked out.
        if (id == "fmt " && size >= 16 && available >= 16) {
            format.channels = static_cast<int>(LittleEndian(bytes, body + 2, 2));
            format.rate = static_cast<std::uint32_t>(LittleEndian(bytes, body + 4, 4));
            format.byteRate = static_cast<std::uint32_t>(LittleEndian(bytes, body + 8, 4));
            format.blockAlign = static_cast<int>(LittleEndian(bytes, body + 12, 2));
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            // A streamed or truncated file may claim more than it holds.
            std::uint64_t dataSize = size < available ? size : available;
            // Without a stored byte rate, sample rate times block size stands in: 44100 * 4 =
            // 176400, so 352800 bytes last 2 seconds.
            std::uint64_t byteRate =
                format.byteRate ? format.byteRate : std::uint64_t{format.rate} * format.blockAlign;
            if (byteRate == 0) return std::nullopt;
            return AudioHeader{static_cast<double>(dataSize) / static_cast<double>(byteRate),
                               static_cast<int>(format.rate), format.channels};
        }
        if (size > available) break;
        // A 5-byte body has one pad byte after it, so the next chunk starts 6 bytes after the body
        // does.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

std::optional<AudioHeader> AudioHeader::ReadOgg(std::string_view bytes) {
    OggStream stream;
    bool identified = false;
    size_t at = 0;
    // A page header has 27 fixed bytes, the last being the number of segment sizes that follow.
    // The walk ends at the first incomplete page, so a cut-off file is measured up to its last
    // whole one.
    while (at + 27 <= bytes.size() && bytes.substr(at, 4) == "OggS") {
        int segments = static_cast<unsigned char>(bytes[at + 26]);
        size_t dataStart = at + 27 + segments;
        if (dataStart > bytes.size()) break;
        size_t dataSize = 0;
        // The page's data is as long as its segments together: 255, 255 and 10 make 520 bytes.
        for (int i = 0; i < segments; ++i)
            dataSize += static_cast<unsigned char>(bytes[at + 27 + i]);
        if (dataStart + dataSize > bytes.size()) break;
        auto serial = static_cast<std::uint32_t>(LittleEndian(bytes, at + 14, 4));
        auto granule = static_cast<std::int64_t>(LittleEndian(bytes, at + 6, 8));
        // The first page settles which stream is measured. Later pages with another serial are
        // passed over, and so are those with granule -1, which marks a page on which no packet
        // ends.
        if (!identified) {
            if (!ReadIdentification(bytes.substr(dataStart, dataSize), stream)) return std::nullopt;
            stream.serial = serial;
            identified = true;
        } else if (serial == stream.serial && granule >= 0) {
            stream.lastGranule = granule;
        }
        at = dataStart + dataSize;
    }
    if (!identified || stream.lastGranule < 0) return std::nullopt;
    std::uint64_t samples = static_cast<std::uint64_t>(stream.lastGranule);
    // Keeps the unsigned subtraction from wrapping. With a pre-skip of 312, granule 48312 leaves
    // 48000 samples, or 1 second of Opus; granule 200 gives 0.
    samples = samples > stream.preSkip ? samples - stream.preSkip : 0;
    // The rate is not 0 here: ReadIdentification refuses a Vorbis rate of 0 and sets 48000 for
    // Opus.
    return AudioHeader{static_cast<double>(samples) / stream.rate,
                       static_cast<int>(stream.outputRate), stream.channels};
}

}  // namespace engine
