#pragma once
#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace eng {

enum class RenderTextureFormat {
    ARGB32 = 0,
    Depth = 1,
    ARGBHalf = 2,
    Shadowmap = 3,
    RGB565 = 4,
    ARGB4444 = 5,
    ARGB1555 = 6,
    Default = 7,
    ARGB2101010 = 8,
    DefaultHDR = 9,
    ARGBFloat = 11,
    RGFloat = 12,
    RGHalf = 13,
    RFloat = 14,
    RHalf = 15,
    R8 = 16
};

// An off-screen target for cameras and immediate-mode drawing. Headless it keeps what was done
// to it (renders, clears, draws) and the colour a read of its pixels gives.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default);

    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    bool Create();
    void Release() { created_ = false; }
    bool IsCreated() const { return created_; }

    // What ReadPixels gives from it: the colour it was last cleared to.
    Color32 contents{0, 0, 0, 0};

    int renderCount() const { return renderCount_; }  // camera renders into it
    int clearCount() const { return clearCount_; }
    int drawCount() const { return drawCount_; }  // immediate-mode textured rectangles
    Rect lastDrawRect() const { return lastDrawRect_; }
    const std::string& lastDrawTexture() const { return lastDrawTexture_; }

    // The shared pool of temporary targets: a released target of the same size, depth and format
    // is handed out again instead of making a new one.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0,
                                                       RenderTextureFormat format = RenderTextureFormat::Default);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt);
    static int temporaryInUseCount();
    static int temporaryPooledCount();  // released, waiting to be handed out again

    // The target of immediate-mode drawing and ReadPixels; none means the screen.
    static std::shared_ptr<RenderTexture> active();
    static void SetActive(std::shared_ptr<RenderTexture> rt);

private:
    friend class Camera;
    friend class GL;
    friend class Graphics;
    int depth_;
    RenderTextureFormat format_;
    bool created_ = false;
    int renderCount_ = 0, clearCount_ = 0, drawCount_ = 0;
    Rect lastDrawRect_;
    std::string lastDrawTexture_;
};

}  // namespace eng
