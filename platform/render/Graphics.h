#pragma once
#include <memory>

#include "platform/render/RenderTexture.h"

namespace eng {

// Immediate-mode drawing into the active target (RenderTexture::active, else the screen).
// Headless it records what was drawn; it makes no pixels.
class GL {
public:
    struct PixelMatrix {
        float left = 0, right = 0, bottom = 0, top = 0;
    };
    static void PushMatrix();
    static void PopMatrix();
    // A projection in pixels of the active target, origin bottom left.
    static void LoadPixelMatrix();
    static void LoadPixelMatrix(float left, float right, float bottom, float top);
    static PixelMatrix pixelMatrix();
    // A cleared target reads back as backgroundColor.
    static void Clear(bool clearDepth, bool clearColor, Color backgroundColor, float depth = 1.0f);
};

class Graphics {
public:
    // Draws texture over screenRect, given in the current pixel matrix's coordinates.
    static void DrawTexture(Rect screenRect, const std::shared_ptr<Texture>& texture);
};

class ScreenCapture {
public:
    // A new readable RGBA32 texture of the screen's size holding what the screen shows.
    static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
    // Headless the screen shows one colour; tests may choose it (black after an engine reset).
    static Color32 screenContents();
    static void SetScreenContents(Color32 c);
};

}  // namespace eng
