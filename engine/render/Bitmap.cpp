/*
 * Reads the size and comment of PNG and JPEG files without decoding them, decodes whole images to
 * RGBA, and writes PNG files. The header readers walk a file piece by piece and answer only once
 * they reach the end chunk or the first scan. Decoding blits the loaded surface onto a second one
 * laid over the bitmap's own pixels, so SDL does the conversion to RGBA.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include "engine/render/SdlHandle.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr int kLongestSide = 8192;

// Goes through unsigned char so that bytes from 0x80 up are not sign-extended: 0x01 0x90 gives 256
// + 144 = 400.
std::size_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::size_t value = 0;
    for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

/// Chunks are a length, a type, the data and a checksum.
std::optional<ImageHeader> pngHeader(std::string_view chunks) {
    constexpr std::size_t kFraming = 12;
    constexpr auto kCommentKey = "Comment\0"sv;
    ImageHeader header;
    // The size is tested first, as the subtraction would wrap below 12 bytes.
    while (chunks.size() >= kFraming && bigEndian(chunks, 0, 4) <= chunks.size() - kFraming) {
        const std::string_view type = chunks.substr(4, 4);
        const std::string_view data = chunks.substr(8, bigEndian(chunks, 0, 4));
        // Only this chunk yields a header, so a file that is cut off runs out of the loop and
        // gives nothing.
        if (type == "IEND") return header;
        if (type == "tEXt" && data.starts_with(kCommentKey)) header.comment = data.substr(kCommentKey.size());
        if (type == "IHDR" && data.size() >= 8) {
            header.width = static_cast<int>(bigEndian(data, 0, 4));
            header.height = static_cast<int>(bigEndian(data, 4, 4));
        }
        chunks.remove_prefix(data.size() + kFraming);
    }
    return std::nullopt;
}

/// Segments are a marker and a length that counts itself.
std::optional<ImageHeader> jpegHeader(std::string_view segments) {
    constexpr std::size_t kComment = 0xFFFE, kBaseline = 0xFFC0, kProgressive = 0xFFC2, kScan = 0xFFDA;
    if (!segments.ends_with("\xFF\xD9")) return std::nullopt;
    ImageHeader header;
    while (segments.size() >= 4) {
        const std::size_t marker = bigEndian(segments, 0, 2);
        const std::size_t length = bigEndian(segments, 2, 2);
        // A length below 2 would wrap in the subtraction that follows.
        if (length < 2 || length + 2 > segments.size()) break;
        const std::string_view data = segments.substr(4, length - 2);
        // Compressed data follows the scan header without lengths to step by, so the walk ends
        // here.
        if (marker == kScan) return header;
        if (marker == kComment) header.comment = data;
        // A byte of sample precision comes first, then the height before the width.
        if (marker >= kBaseline && marker <= kProgressive && data.size() >= 5) {
            header.height = static_cast<int>(bigEndian(data, 1, 2));
            header.width = static_cast<int>(bigEndian(data, 3, 2));
        }
        segments.remove_prefix(length + 2);
    }
    return std::nullopt;
}

// The surface borrows the pixels without copying them, so the bitmap must outlive it and keep its
// size.
SdlHandle<SDL_Surface> surfaceOver(Bitmap& bitmap) {
    return SdlHandle<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
        bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * static_cast<int>(sizeof(Color)),
        SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

std::optional<ImageHeader> readImageHeader(std::string_view bytes) {
    constexpr auto kPngSignature = "\x89PNG\r\n\x1A\n"sv;
    constexpr auto kJpegSignature = "\xFF\xD8"sv;
    std::optional<ImageHeader> header;
    if (bytes.starts_with(kPngSignature)) header = pngHeader(bytes.substr(kPngSignature.size()));
    if (bytes.starts_with(kJpegSignature)) header = jpegHeader(bytes.substr(kJpegSignature.size()));
    // Zero is refused too, which is what a file without a size record leaves.
    const auto sane = [](int side) { return side > 0 && side <= kLongestSide; };
    return header && sane(header->width) && sane(header->height) ? header : std::nullopt;
}

std::optional<Bitmap> decodeImage(std::string_view bytes) {
    const SdlHandle<SDL_Surface> surface(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    return surface ? bitmapOf(*surface) : std::nullopt;
}

std::optional<Bitmap> bitmapOf(SDL_Surface& surface) {
    Bitmap bitmap(surface.w, surface.h);
    const SdlHandle<SDL_Surface> target = surfaceOver(bitmap);
    // Otherwise SDL could blend onto the clear target instead of copying colour and alpha as they
    // are.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    if (!target || SDL_BlitSurface(&surface, nullptr, target.get(), nullptr) != 0) return std::nullopt;
    return bitmap;
}

bool savePng(const Bitmap& bitmap, const std::string& path) {
    // SDL asks for a changeable buffer although saving only reads it.
    const SdlHandle<SDL_Surface> surface = surfaceOver(const_cast<Bitmap&>(bitmap));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
