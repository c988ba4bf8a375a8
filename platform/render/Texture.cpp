/*
 * Stores texture pixels in ordinary memory, in row-major order, and allocates them lazily. An
 * empty pixel vector stands for an unwritten texture: readers answer transparent black for it,
 * SetPixel and ReadPixels fill it first, and Reinitialize returns to it. Pixel access and encoding
 * stop with a log line once isReadable is false, while LoadImage and Reinitialize skip that check.
 * Sizes asked for by callers go through ValidSize, whereas LoadImage takes the size of the decoded
 * picture.
 */
#include "platform/render/Texture.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/Graphics.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/LiveList.h"
#include "platform/render/RenderTexture.h"

namespace eng {

// Clamps before scaling, since values above 1 would not fit a byte; 0.5 becomes 127.5 and rounds
// to 128.
Color32 Color32::From(Color c) {
    auto q = [](float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

// ---- Texture ----
Texture::Texture() { detail::LiveList<Texture>::Add(this); }
Texture::~Texture() { detail::LiveList<Texture>::Remove(this); }

std::shared_ptr<Texture> Texture::Find(const std::string& name) { return detail::LiveList<Texture>::FindHeld(name); }

// Both sides must be from 1 to kMaxSize inclusive; what only prefixes the log line.
bool Texture::ValidSize(int width, int height, const char* what) {
    if (width > 0 && height > 0 && width <= kMaxSize && height <= kMaxSize) return true;
    Log::Error(std::string(what) + ": invalid size " + std::to_string(width) + " x " + std::to_string(height));
    return false;
}

// ---- Texture2D ----
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : format_(format),
      mipChain_(mipChain) {
    // A refused size leaves width_ and height_ at 0, so the object exists but every SetPixel falls
    // outside it.
    if (ValidSize(width, height, "Texture2D")) {
        width_ = width;
        height_ = height;
    }
}

bool Texture2D::CheckReadable(const char* what) const {
    if (isReadable) return true;
    Log::Error(std::string(what) + ": texture '" + name + "' is not readable");
    return false;
}

void Texture2D::EnsurePixels() {
    // Alpha is given explicitly because a default Color32 is opaque.
    if (pixels_.empty()) pixels_.assign(static_cast<size_t>(width_) * height_, Color32{0, 0, 0, 0});
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (!CheckReadable("GetPixel") || pixels_.empty()) return Color32{0, 0, 0, 0};
    // The empty check above comes first, so each side is at least 1 here and the upper bound is
    // not negative. With width 4, (9, 1) becomes (3, 1), which is index 7.
    x = Mathf::Clamp(x, 0, width_ - 1);
    y = Mathf::Clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture2D::SetPixel(int x, int y, Color c) {
    // Unlike reads, writes outside the texture are dropped without a log line, not clamped to the
    // edge.
    if (!CheckReadable("SetPixel") || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    EnsurePixels();
    pixels_[static_cast<size_t>(y) * width_ + x] = Color32::From(c);
}

std::vector<Color32> Texture2D::GetPixels32() const {
    if (!CheckReadable("GetPixels32")) return {};
    if (pixels_.empty()) return std::vector<Color32>(static_cast<size_t>(width_) * height_, Color32{0, 0, 0, 0});
    return pixels_;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (!CheckReadable("SetPixels32")) return false;
    if (colors.size() != static_cast<size_t>(width_) * height_) {
        Log::Error("SetPixels32: " + std::to_string(colors.size()) + " colours for a " + std::to_string(width_) +
                   " x " + std::to_string(height_) + " texture");
        return false;
    }
    pixels_ = colors;
    return true;
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
    ++applyCount_;
    // Apply can only switch readability off; a successful LoadImage can switch it on again.
    if (makeNoLongerReadable) isReadable = false;
}

bool Texture2D::Reinitialize(int width, int height, TextureFormat format) {
    if (!ValidSize(width, height, "Texture2D::Reinitialize")) return false;
    width_ = width;
    height_ = height;
    format_ = format;
    pixels_.clear();
    return true;
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes, bool markNonReadable) {
    std::string error;
    // Decoded into a separate image, so a failure returns before any member has changed.
    auto image = ImageCodec::Decode(bytes, &error);
    if (!image) {
        Log::Warning("LoadImage" + (name.empty() ? std::string() : " '" + name + "'") + ": " + error);
        return false;
    }
    width_ = image->width;
    height_ = image->height;
    format_ = image->hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    pixels_ = std::move(image->pixels);
    isReadable = !markNonReadable;
    ++applyCount_;
    return true;
}

bool Texture2D::LoadImage(std::string_view bytes, bool markNonReadable) {
    return LoadImage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                     markNonReadable);
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    if (!CheckReadable("EncodeToPNG")) return {};
    // GetPixels32 supplies a full-size buffer even when nothing was written, so the image size and
    // pixel count agree.
    DecodedImage image{width_, height_, true, GetPixels32()};
    std::string error;
    auto out = ImageCodec::EncodePng(image, &error);
    if (out.empty()) Log::Error("EncodeToPNG: " + error);
    return out;
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
    if (!CheckReadable("EncodeToJPG")) return {};
    DecodedImage image{width_, height_, false, GetPixels32()};
    std::string error;
    auto out = ImageCodec::EncodeJpeg(image, quality, &error);
    if (out.empty()) Log::Error("EncodeToJPG: " + error);
    return out;
}

void Texture2D::ReadPixels(Rect source, int destX, int destY, bool /*recalculateMipMaps*/) {
    if (!CheckReadable("ReadPixels")) return;
    auto rt = RenderTexture::active();
    int srcW = rt ? rt->width() : Application::screenWidth;
    int srcH = rt ? rt->height() : Application::screenHeight;
    Color32 fill = rt ? rt->contents : ScreenCapture::screenContents();
    int x0 = Mathf::RoundToInt(source.x), y0 = Mathf::RoundToInt(source.y);
    int w = Mathf::RoundToInt(source.width), h = Mathf::RoundToInt(source.height);
    bool inside = x0 >= 0 && y0 >= 0 && x0 + w <= srcW && y0 + h <= srcH && destX >= 0 && destY >= 0 &&
                  destX + w <= width_ && destY + h <= height_;
    // Only a report: the copy still goes ahead with the cut size worked out below.
    if (!inside) Log::Error("ReadPixels: reading pixels out of bounds; the copy is cut to fit");
    // Headless a target holds one colour, so only the size of the copied region matters.
    int copyW = std::min({w, srcW - std::max(x0, 0), width_ - std::max(destX, 0)});
    // The smallest of the requested height, what the source has left and what the destination has
    // left. For a source 100 high, y0 90, h 20 and destY 0 in a 64-high texture, that is min(20,
    // 10, 64) = 10 rows.
    int copyH = std::min({h, srcH - std::max(y0, 0), height_ - std::max(destY, 0)});
    // Leaves before EnsurePixels, so a copy of nothing doesn't allocate pixels.
    if (copyW <= 0 || copyH <= 0) return;
    EnsurePixels();
    for (int y = std::max(destY, 0), yEnd = y + copyH; y < yEnd; ++y)
        for (int x = std::max(destX, 0), xEnd = x + copyW; x < xEnd; ++x)
            pixels_[static_cast<size_t>(y) * width_ + x] = fill;
}

}  // namespace eng
