#pragma once
#include <vector>

#include "platform/render/RenderTexture.h"

namespace eng {

// What the device offers. The headless device supports every render-texture format unless a
// test says otherwise.
class SystemInfo {
public:
    static bool SupportsRenderTextureFormat(RenderTextureFormat format);
    // Test hook: from now until the next engine reset the device supports exactly these.
    static void SetSupportedRenderTextureFormats(std::vector<RenderTextureFormat> formats);
    static void SupportAllRenderTextureFormats();
};

}  // namespace eng
