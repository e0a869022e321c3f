/*
 * Builds a whole PNG in memory and then writes it in one go. The surface is converted to RGBA
 * bytes, its rows are packed into one zlib stream, and putChunk wraps header, stream and end mark.
 */
#include "platform/render/PngFile.h"

#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace careday {

namespace {

// Most significant byte first, as PNG stores its numbers: 0x01020304 becomes 01 02 03 04.
void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// The length counts the data alone, while the checksum covers the four type letters and the data.
// The array of 5 is those letters and the closing zero, which is not written.
void putChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data, std::size_t size) {
    putBigEndian(out, static_cast<std::uint32_t>(size));
    // Kept as an index, since the inserts below may move the vector's memory.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    if (size > 0) out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(4 + size));
    putBigEndian(out, static_cast<std::uint32_t>(crc));
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

}  // namespace

bool writePngFast(SDL_Surface* surface, const std::string& path, std::string& error) {
    if (!surface || path.empty()) {
        error = "nothing to write";
        return false;
    }
    // RGBA32 names the byte order R, G, B, A on any machine, which is the order the rows need.
    std::unique_ptr<SDL_Surface, SurfaceFree> rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    const auto w = static_cast<std::size_t>(rgba->w);
    const auto h = static_cast<std::size_t>(rgba->h);

    // Each row: filter byte 0 (none), then the row's RGBA bytes.
    std::vector<std::uint8_t> raw((w * 4 + 1) * h);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (std::size_t y = 0; y < h; ++y) {
        std::uint8_t* row = raw.data() + y * (w * 4 + 1);
        row[0] = 0;
        // Rows are found by pitch, which may be larger than w * 4; the padding behind a row is not
        // copied.
        const std::uint8_t* from = pixels + y * static_cast<std::size_t>(rgba->pitch);
        std::copy(from, from + w * 4, row + 1);
    }
    // Goes into compress2 as the room available and comes out as the bytes used, so the chunk
    // below takes packedSize and not packed.size().
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK) {
        error = "the picture could not be compressed";
        return false;
    }

    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(w));
    putBigEndian(header, static_cast<std::uint32_t>(h));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter choice, no interlace
    putChunk(file, "IHDR", header.data(), header.size());
    putChunk(file, "IDAT", packed.data(), packedSize);
    putChunk(file, "IEND", nullptr, 0);

    // Opened only when all bytes are ready, so a failed conversion or compression leaves an older
    // file at path untouched.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!out || std::fwrite(file.data(), 1, file.size(), out.get()) != file.size()) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace careday
