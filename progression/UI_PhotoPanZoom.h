#pragma once
#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"

// The touch area over the photo: one finger (or the mouse) turns the camera, two fingers zoom it.
// The offsets stay with the area from photo to photo while the screen is open.
class UI_PhotoPanZoom : public eng::Behaviour {
public:
    float minDragDist = 4;
    float maxAngleOffset = 30;
    float maxZoomOffset = 20;
    float panMultiplier = 0.1f;
    float zoomMultiplier = 0.05f;

    eng::Ref<eng::Camera> cam;
    eng::Vector2 angleOffset;
    float currentZoomOffset = 0;
    std::function<void(eng::Vector2 angle, float zoom)> updateCallback;
    eng::Vector2 firstPos, secondPos;
    bool isDragging = false;
    bool isZooming = false;
    float oldPinchDist = 0;

    void InitFromController(std::function<void(eng::Vector2, float)> callback) { updateCallback = std::move(callback); }
    void Update() override;

private:
    bool Inside(eng::Vector2 screenPoint) const;
    void StartDrag(eng::Vector2 p);
    void TestDrag();
    void StopAll() { isDragging = isZooming = false; }
    void UpdatePinch(float distance);
    void Changed();
};
