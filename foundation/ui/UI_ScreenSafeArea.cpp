/*
 * Compares the current safe area with the last one applied and, when it differs, turns it into
 * anchor fractions for the panel. Refresh runs every frame, so the comparison spares the layout
 * needless changes. In the editor a simulated area can stand in for the real one.
 */
#include "foundation/ui/UI_ScreenSafeArea.h"

#include "foundation/core/ResetRegistry.h"
#include "platform/engine/Engine.h"

UI_ScreenSafeArea::SimDevice UI_ScreenSafeArea::Sim = UI_ScreenSafeArea::SimDevice::iPhoneX;

namespace {
const ResetRegistry::Keep kept{"UI_ScreenSafeArea", UI_ScreenSafeArea::Sim};
}  // namespace

void UI_ScreenSafeArea::Refresh() {
    const eng::Rect area = GetSafeArea();
    if (!(area == LastSafeArea)) ApplySafeArea(area);
}

eng::Rect UI_ScreenSafeArea::GetSafeArea() const {
    // Both simulated entries must exist, as either may be picked below.
    if (!eng::Application::isEditor || Sim != SimDevice::iPhoneX || NSA_iPhoneX.size() < 2)
        return eng::Application::safeArea();
    const auto w = static_cast<float>(eng::Application::screenWidth);
    const auto h = static_cast<float>(eng::Application::screenHeight);
    const eng::Rect f = w < h ? NSA_iPhoneX[0] : NSA_iPhoneX[1];
    // Fractions become pixels: on 1125 x 2436 the first entry gives y = 102 and height = 2202.
    return {f.x * w, f.y * h, f.width * w, f.height * h};
}

void UI_ScreenSafeArea::ApplySafeArea(eng::Rect r) {
    LastSafeArea = r;
    const auto w = static_cast<float>(eng::Application::screenWidth);
    const auto h = static_cast<float>(eng::Application::screenHeight);
    eng::RectTransform* panel = Panel ? Panel.Get() : eng::AsRect(gameObject());
    // A screen of no size (a window being made) has no fractions to give.
    if (!panel || w <= 0 || h <= 0) return;
    // Anchors are fractions again: that area spans from 102 / 2436 = 0.042 to 2304 / 2436 = 0.946
    // vertically.
    panel->SetAnchors({r.x / w, r.y / h}, {(r.x + r.width) / w, (r.y + r.height) / h});
}
