#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace eng {

// A decoded picture: RGBA, bottom row first (the texture's order).
struct DecodedImage {
    int width = 0, height = 0;
    bool hasAlpha = false;
    std::vector<Color32> pixels;
};

// PNG and JPEG through libpng and libjpeg. Input is untrusted: sizes are bounded and every
// failure, truncation included, comes back as an error text instead of a crash.
class ImageCodec {
public:
    static constexpr int kMaxSide = 8192;
    static constexpr int64_t kMaxPixels = 4096LL * 4096LL;

    enum class Kind { Unknown, Png, Jpeg };
    static Kind Sniff(std::span<const uint8_t> bytes);

    static std::optional<DecodedImage> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr);
    // quality is clamped to 1..100. Empty on failure, with the reason in error.
    static std::vector<uint8_t> EncodePng(const DecodedImage& image, std::string* error = nullptr);
    static std::vector<uint8_t> EncodeJpeg(const DecodedImage& image, int quality, std::string* error = nullptr);
};

}  // namespace eng
