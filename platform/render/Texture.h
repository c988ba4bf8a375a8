#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace eng {

// An 8-bit-per-channel colour, the form of decoded pictures and mesh colours on the device.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    static Color32 From(Color c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;
};

enum class TextureFormat {
    Alpha8 = 1,
    ARGB4444 = 2,
    RGB24 = 3,
    RGBA32 = 4,
    ARGB32 = 5,
    RGB565 = 7,
    RGBA4444 = 13,
    BGRA32 = 14
};
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

// Base of every texture. Screens refer to textures by name; Find answers the live one.
// Textures are shared: hold them in a std::shared_ptr.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    static constexpr int kMaxSize = 16384;

    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    std::string name;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;
    int width() const { return width_; }
    int height() const { return height_; }

    // The first live texture with that name that is held by a shared_ptr, or none.
    static std::shared_ptr<Texture> Find(const std::string& name);

protected:
    Texture();
    // Checks a requested size; logs and answers false when it is not a usable texture size.
    static bool ValidSize(int width, int height, const char* what);
    int width_ = 0, height_ = 0;
};

// A picture in memory. Headless, its pixels exist only once something writes or decodes them;
// a texture nobody wrote reads as transparent black. Row 0 is the bottom row.
class Texture2D : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

    TextureFormat format() const { return format_; }
    bool mipChain() const { return mipChain_; }
    // Whether the game may read its pixels back (decoded with markNonReadable, it may not).
    bool isReadable = true;
    bool hasPixels() const { return !pixels_.empty(); }
    int applyCount() const { return applyCount_; }

    // Outside the texture, coordinates are clamped to the edge.
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    void SetPixel(int x, int y, Color c);
    std::vector<Color32> GetPixels32() const;
    // Needs exactly width x height colours, bottom row first; otherwise logs and changes nothing.
    bool SetPixels32(const std::vector<Color32>& colors);
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    // New size and format; the pixels are dropped.
    bool Reinitialize(int width, int height, TextureFormat format);

    // Replaces size, format and pixels with a decoded PNG or JPEG (RGBA32 for pictures with
    // transparency, RGB24 otherwise). The bytes come from outside: anything that isn't a complete
    // picture of a bounded size answers false with one log line and leaves the texture as it was.
    bool LoadImage(std::span<const uint8_t> bytes, bool markNonReadable = false);
    bool LoadImage(std::string_view bytes, bool markNonReadable = false);
    // Empty (and one log line) when the texture is not readable or encoding fails.
    std::vector<uint8_t> EncodeToPNG() const;
    std::vector<uint8_t> EncodeToJPG(int quality = 75) const;

    // Copies the rectangle source (in pixels, from the bottom left) of the active render texture,
    // or of the screen when none is active, to (destX, destY).
    void ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps = true);

private:
    bool CheckReadable(const char* what) const;
    void EnsurePixels();
    TextureFormat format_;
    bool mipChain_;
    int applyCount_ = 0;
    std::vector<Color32> pixels_;
};

}  // namespace eng
