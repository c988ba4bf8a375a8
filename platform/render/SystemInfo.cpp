/*
 * Answers which render-texture formats are supported from one process-wide optional list. The
 * public methods touch the render session before they use the list.
 */
#include "platform/render/SystemInfo.h"

#include <algorithm>
#include <optional>

#include "platform/render/RenderSession.h"

namespace eng {
namespace {
// None: every format is supported.
std::optional<std::vector<RenderTextureFormat>>& Supported() {
    // Allocated once and never freed, so it stays usable during static destruction.
    static auto* s = new std::optional<std::vector<RenderTextureFormat>>();
    return *s;
}
}  // namespace

void detail::ResetSupportedFormats() { Supported().reset(); }

bool SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat format) {
    detail::TouchRenderSession();
    const auto& s = Supported();
    // An empty list, unlike an unset one, supports nothing.
    return !s || std::find(s->begin(), s->end(), format) != s->end();
}

void SystemInfo::SetSupportedRenderTextureFormats(std::vector<RenderTextureFormat> formats) {
    detail::TouchRenderSession();
    Supported() = std::move(formats);
}

void SystemInfo::SupportAllRenderTextureFormats() {
    detail::TouchRenderSession();
    Supported().reset();
}

}  // namespace eng
