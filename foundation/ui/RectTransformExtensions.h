#pragma once
#include "platform/ui/RectTransform.h"

// The width and height of a screen rectangle in its own units.
struct RectTransformExtensions {
    static float GetWidth(const eng::RectTransform& rt) { return rt.rect().width; }
    static float GetHeight(const eng::RectTransform& rt) { return rt.rect().height; }
};
