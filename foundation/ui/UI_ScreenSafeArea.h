#pragma once
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

// Fits a panel to the device's safe area (clear of notches and rounded corners) by its anchors,
// when created and whenever the safe area changes.
class UI_ScreenSafeArea : public eng::Behaviour {
public:
    enum class SimDevice { None = 0, iPhoneX = 1 };

    eng::Ref<eng::RectTransform> Panel;  // its own rectangle when not set
    eng::Rect LastSafeArea{0, 0, 0, 0};
    // Which device the authoring tool pretends to be.
    static SimDevice Sim;
    // The simulated safe areas as fractions of the screen: narrower than tall, then wider.
    std::vector<eng::Rect> NSA_iPhoneX{{0, 0.04187192f, 1, 0.9039409f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}};

    void Awake() override { Refresh(); }
    void Update() override { Refresh(); }

    void Refresh();
    eng::Rect GetSafeArea() const;
    void ApplySafeArea(eng::Rect r);
};
