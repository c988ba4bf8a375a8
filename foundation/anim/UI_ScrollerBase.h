#pragma once
#include "foundation/anim/UI_Render3DPrefabBase.h"

// A scroll-list item with a live 3D picture: it counts as visible while its position lies on the
// screen widened by offsetMultiplier (twice as much on the right of horizontal lists).
class UI_ScrollerBase : public UI_Render3DPrefabBase {
public:
    bool horizontalScroller = false;
    float offsetMultiplier = 0.1f;

    bool IsVisible() const override;
};
