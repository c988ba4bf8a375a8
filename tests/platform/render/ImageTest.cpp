/*
 * Checks that pictures survive being encoded to PNG or JPEG and loaded back, that unusable bytes
 * leave a texture untouched, and that pixels can be copied from a render target or the screen. Two
 * helpers paint the sources: a small picture for the lossless format and a flat two-colour one for
 * the lossy format. Each round trip sniffs the encoded bytes, loads them into a 1 x 1 texture and
 * compares size, format and pixels with the source.
 */
#include <cstdlib>

#include "platform/render/Graphics.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

// A 5 x 3 picture whose every pixel differs, with a see-through corner.
std::shared_ptr<Texture2D> MakePicture() {
    auto t = std::make_shared<Texture2D>(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) t->SetPixel(x, y, Color(x / 4.0f, y / 2.0f, 0.5f, 1));
    // Must follow the loop, which paints this corner opaque. Alpha 0.5 becomes byte 128 in the
    // round trip check.
    t->SetPixel(0, 0, Color(1, 0, 0, 0.5f));
    return t;
}

// A 16 x 16 picture of two flat halves, which JPEG keeps close to their colours.
std::shared_ptr<Texture2D> MakeHalves() {
    auto t = std::make_shared<Texture2D>(16, 16);
    // The halves meet at y = 8, the edge of an 8 x 8 JPEG block; the test samples rows 2 and 13,
    // well away from it.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) t->SetPixel(x, y, y < 8 ? Color(0.8f, 0.2f, 0.2f) : Color(0.1f, 0.3f, 0.9f));
    return t;
}

// Ignores alpha, which JPEG doesn't store; the caller checks it separately.
bool Near(Color32 a, Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class ImageTest : public TestWorld {};

TEST_F(ImageTest, PngRoundTripKeepsEveryPixelAndItsOrientation) {
    auto source = MakePicture();
    auto bytes = source->EncodeToPNG();
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(ImageCodec::Sniff(bytes), ImageCodec::Kind::Png);

    Texture2D loaded(1, 1);
    ASSERT_TRUE(loaded.LoadImage(bytes));
    EXPECT_EQ(loaded.width(), 5);
    EXPECT_EQ(loaded.height(), 3);
    EXPECT_EQ(loaded.format(), TextureFormat::RGBA32);
    EXPECT_EQ(loaded.GetPixels32(), source->GetPixels32());
    EXPECT_EQ(loaded.GetPixel32(0, 0), Color32(255, 0, 0, 128));  // row 0 stays the bottom row
}

TEST_F(ImageTest, JpegRoundTripKeepsSizeAndColours) {
    auto source = MakeHalves();
    auto bytes = source->EncodeToJPG(90);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(ImageCodec::Sniff(bytes), ImageCodec::Kind::Jpeg);

    Texture2D loaded(1, 1);
    ASSERT_TRUE(loaded.LoadImage(bytes, /*markNonReadable=*/false));
    EXPECT_EQ(loaded.width(), 16);
    EXPECT_EQ(loaded.height(), 16);
    EXPECT_EQ(loaded.format(), TextureFormat::RGB24);
    // One sample per half: red is about 204 in the lower and 26 in the upper, so a flipped picture
    // would miss the tolerance of 12 by far.
    EXPECT_TRUE(Near(loaded.GetPixel32(3, 2), source->GetPixel32(3, 2), 12));
    EXPECT_TRUE(Near(loaded.GetPixel32(12, 13), source->GetPixel32(12, 13), 12));
    EXPECT_EQ(loaded.GetPixel32(12, 13).a, 255);
}

TEST_F(ImageTest, BrokenBytesAreRefusedAndLeaveTheTextureAsItWas) {
    auto png = MakePicture()->EncodeToPNG();
    auto jpeg = MakeHalves()->EncodeToJPG();
    // A JPEG whose header claims a picture far larger than we accept.
    auto huge = jpeg;
    // FF C0 starts a baseline frame header. Two length bytes and a precision byte follow, so
    // height sits at i + 5 and width at i + 7, each two bytes, high byte first. The loop bound
    // keeps i + 8 inside the buffer.
    for (size_t i = 0; i + 8 < huge.size(); ++i)
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
            // Only the high bytes change: 0x7F00 is 32,512, and the old low byte of 16 makes it
            // 32,528.
            huge[i + 5] = huge[i + 7] = 0x7F;  // height and width about 32,600
            break;
        }
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    std::vector<Case> cases = {
        {"empty", {}, "no data"},
        {"garbage", {'h', 'e', 'l', 'l', 'o', 0, 1, 2, 3}, "not a PNG or JPEG"},
        {"png signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8), "PNG"},
        {"truncated png", std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2), "PNG"},
        {"truncated jpeg", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + jpeg.size() / 2), "JPEG"},
        {"oversized jpeg", huge, "too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a reason logged by an earlier case could satisfy the check below; both PNG
        // cases look for the same word.
        Log::ClearRecent();
        Texture2D t(2, 2);
        t.SetPixel(1, 1, Color::white());
        EXPECT_FALSE(t.LoadImage(c.bytes));
        EXPECT_EQ(t.width(), 2);
        EXPECT_EQ(t.GetPixel32(1, 1), Color32(255, 255, 255, 255));
        EXPECT_TRUE(Log::Contains(c.reason)) << (Log::Recent().empty() ? "" : Log::Recent().back().message);
    }
}

TEST_F(ImageTest, ReadPixelsTakesTheActiveTargetsContents) {
    auto rt = std::make_shared<RenderTexture>(4, 4, 24, RenderTextureFormat::ARGB32);
    // Clear and ReadPixels name no target, so this one has to be active before either runs.
    RenderTexture::SetActive(rt);
    GL::Clear(true, true, Color(0, 1, 0, 1));
    Texture2D t(4, 4);
    t.ReadPixels({0, 0, 4, 4}, 0, 0);
    EXPECT_EQ(t.GetPixel32(3, 3), Color32(0, 255, 0, 255));
    RenderTexture::SetActive(nullptr);

    ScreenCapture::SetScreenContents({10, 20, 30, 255});
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(shot->width(), Application::screenWidth);
    EXPECT_EQ(shot->height(), Application::screenHeight);
    EXPECT_EQ(shot->GetPixel32(7, 9), Color32(10, 20, 30, 255));
}

}  // namespace
