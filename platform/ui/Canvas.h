#pragma once
#include "platform/ui/RectTransform.h"

namespace eng {

// A drawing layer. A root canvas covers the whole screen; a nested canvas with overrideSorting draws
// as a layer of its own, by its sortingOrder, among the root canvases.
class Canvas : public Behaviour {
public:
    // How the canvas is drawn; headless it is kept as set (every canvas lays out on the screen).
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1;

    bool isRootCanvas() const;
    // The canvas whose sorting order this one draws with (itself when root or overriding).
    const Canvas* sortingCanvas() const;
    RectTransform* rectTransform() const { return AsRect(gameObject()); }

    // Lays out every layout group and puts the root canvases on the screen; the hit test and the
    // front ends call it before they read rectangles.
    static void ForceUpdateCanvases();

protected:
    void OnAttached() override;
};

// On a root canvas: scales it so that a layout authored for referenceResolution covers a screen of
// any size in the same proportions (the game renders below the device's resolution to save power).
// The scale goes between the width's ratio and the height's, in log space, by matchWidthOrHeight.
class CanvasScaler : public Behaviour {
public:
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;
    float ScaleFor(float screenWidth, float screenHeight) const;
};

// Opacity and interactivity of a subtree.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

namespace ui {
// The groups between an object and the first group that ignores its parents allow touches.
bool GroupsBlockRaycasts(const GameObject* go);
// The groups allow interaction (Selectables react only then).
bool GroupsAllowInteraction(const GameObject* go);
// The product of the groups' alphas.
float GroupAlpha(const GameObject* go);
}  // namespace ui

}  // namespace eng
