#pragma once
#include "platform/ui/RectTransform.h"

namespace eng {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Lets a child opt out of its parent's layout or give its own preferred size (-1: none).
class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;
};

// Places the active children one after another along one axis, from the left or from the top,
// with spacing between them; each child keeps its own size.
class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    RectTransform* rectTransform() const { return AsRect(gameObject()); }
    virtual bool vertical() const = 0;
    Vector2 PreferredSize() const;
    void SetLayout();
    void LateUpdate() override;

protected:
    void OnAttached() override { gameObject()->AddComponent<RectTransform>(); }
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    bool vertical() const override { return false; }
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    bool vertical() const override { return true; }
};

// Sizes its rectangle to the preferred size of the layout group on the same object.
class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void Fit();
};

class LayoutRebuilder {
public:
    // Fits sizes from the deepest group up, then places children from the top down.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    static void RebuildAll();
};

}  // namespace eng
