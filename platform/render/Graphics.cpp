/*
 * Records immediate-mode drawing instead of producing it. One shared state holds the pixel matrix,
 * its stack and the single colour that stands for the screen, while clears and draws into an
 * active render texture are noted on that texture. Capturing the screen fills a new texture with
 * the stored colour.
 */
#include "platform/render/Graphics.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/RenderSession.h"

namespace eng {
namespace {
struct GLState {
    GL::PixelMatrix matrix;
    std::vector<GL::PixelMatrix> stack;
    Color32 screen{0, 0, 0, 255};
};
GLState& S() {
    // Allocated once and not destroyed, so it stays usable during exit.
    static auto* s = new GLState();
    return *s;
}
}  // namespace

// Drops the current matrix and any unpopped ones as well as the screen colour.
void detail::ResetScreenCapture() { S() = GLState{}; }

// The current matrix stays in force after the push; a load then replaces it until the pop.
void GL::PushMatrix() { S().stack.push_back(S().matrix); }
void GL::PopMatrix() {
    if (S().stack.empty()) {
        Log::Error("GL::PopMatrix without a matching PushMatrix");
        return;
    }
    S().matrix = S().stack.back();
    S().stack.pop_back();
}
void GL::LoadPixelMatrix() {
    // The size is read now, so switching the active target later needs another load.
    auto rt = RenderTexture::active();
    float w = static_cast<float>(rt ? rt->width() : Application::screenWidth);
    float h = static_cast<float>(rt ? rt->height() : Application::screenHeight);
    LoadPixelMatrix(0, w, 0, h);
}
void GL::LoadPixelMatrix(float left, float right, float bottom, float top) { S().matrix = {left, right, bottom, top}; }
GL::PixelMatrix GL::pixelMatrix() { return S().matrix; }

void GL::Clear(bool /*clearDepth*/, bool clearColor, Color backgroundColor, float /*depth*/) {
    detail::TouchRenderSession();
    auto rt = RenderTexture::active();
    // Counted even when only depth is cleared, which leaves the colour as it was.
    if (rt) ++rt->clearCount_;
    if (!clearColor) return;
    Color32 c = Color32::From(backgroundColor);
    if (rt)
        rt->contents = c;
    else
        S().screen = c;
}

void Graphics::DrawTexture(Rect screenRect, const std::shared_ptr<Texture>& texture) {
    auto rt = RenderTexture::active();
    // Draws to the screen leave no record.
    if (!rt) return;
    ++rt->drawCount_;
    rt->lastDrawRect_ = screenRect;
    // Keeps the name, not the texture, so the record doesn't extend its lifetime; a null texture
    // records an empty name.
    rt->lastDrawTexture_ = texture ? texture->name : std::string();
}

Color32 ScreenCapture::screenContents() {
    detail::TouchRenderSession();
    return S().screen;
}
void ScreenCapture::SetScreenContents(Color32 c) {
    detail::TouchRenderSession();
    S().screen = c;
}

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
    auto tex = std::make_shared<Texture2D>(Application::screenWidth, Application::screenHeight, TextureFormat::RGBA32);
    // The size_t cast makes the pixel count multiply in the wider type.
    tex->SetPixels32(std::vector<Color32>(static_cast<size_t>(tex->width()) * tex->height(), screenContents()));
    tex->Apply();
    return tex;
}

}  // namespace eng
