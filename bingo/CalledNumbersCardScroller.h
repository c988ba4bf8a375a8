#pragma once
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

class CalledNumbersCardType2;

// Drags the called-numbers board along x. Until the player first drags it, it drifts towards the
// newest numbers.
class CalledNumbersCardScroller : public eng::Behaviour {
public:
    float maxX = 0;
    eng::Ref<eng::Transform> innerT;
    eng::Ref<eng::Collider> coll;
    float slowDown = 0.9f;
    int numDisplayed = 10;
    float clipSizePerNumber = 1;
    eng::Ref<CalledNumbersCardType2> calledNumbersCard;

    float minX = 0;
    int numNumbers = 0;
    float posX = 0;
    float vel = 0;
    bool hasBeenDragged = false;
    eng::Vector3 oldMousePos;
    bool hasHit = false;

    void Update() override;
    void FixedUpdate() override;
    bool HandlesPointer() const override { return true; }
    bool TakesTaps() const override { return false; }
    void OnPointerDown(const eng::PointerEventData& e) override;
    void OnDrag(const eng::PointerEventData& e) override;

private:
    // The pointer's hit on the board's collider, or (0, 0, 0) with hasHit false.
    eng::Vector3 PointerPosition(eng::Vector2 screen);
};
