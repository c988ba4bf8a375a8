/*
 * Tests one axis of the item's position against the screen size. With the default 0.1, a width of
 * 1000 admits x from -100 to 1200, and a height of 1000 admits y from -100 to 1100.
 */
#include "foundation/anim/UI_ScrollerBase.h"

#include "platform/engine/Engine.h"

bool UI_ScrollerBase::IsVisible() const {
    const eng::Vector3 p = transform()->position();
    const float m = offsetMultiplier;
    if (horizontalScroller) {
        const float w = static_cast<float>(eng::Application::screenWidth);
        return p.x >= -m * w && p.x <= w + 2 * m * w;
    }
    const float h = static_cast<float>(eng::Application::screenHeight);
    return p.y >= -m * h && p.y <= h + m * h;
}
