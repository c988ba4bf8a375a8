/*
 * Moves the board by a velocity that pointer events set and the fixed step applies, limits and
 * damps. Until the first touch, Update keeps setting the velocity to -1, so damping cannot stop
 * the drift; afterwards the board glides to rest.
 */
#include "bingo/CalledNumbersCardScroller.h"

#include <algorithm>

#include "bingo/CalledNumbersCardType2.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"

void CalledNumbersCardScroller::Update() {
    if (!hasBeenDragged) vel = -1;
}

void CalledNumbersCardScroller::FixedUpdate() {
    if (!innerT) return;
    const float dt = eng::Time::fixedDeltaTime();
    numNumbers = calledNumbersCard ? calledNumbersCard->GetNumNumbers() : 0;
    // With maxX 0, a size of 1 and 10 displayed, 25 numbers give a minX of -15.
    minX = maxX - clipSizePerNumber * static_cast<float>(numNumbers - numDisplayed);
    const eng::Vector3 p = innerT->position();
    // The upper limit is applied last, so the board stays at maxX while fewer numbers are called
    // than fit.
    const float x = std::min(std::max(p.x + vel * dt, minX), maxX);
    innerT->SetPosition({x, p.y, p.z});
    posX = x;
    vel *= slowDown;
}

eng::Vector3 CalledNumbersCardScroller::PointerPosition(eng::Vector2 screen) {
    hasHit = false;
    eng::Camera* cam = eng::Camera::main();
    if (!cam || !coll) return {};
    if (auto hit = coll->Raycast(cam->ScreenPointToRay({screen.x, screen.y, 0}), 1000)) {
        hasHit = true;
        return hit->point;
    }
    return {};
}

void CalledNumbersCardScroller::OnPointerDown(const eng::PointerEventData& e) {
    hasBeenDragged = true;
    oldMousePos = PointerPosition(e.position);
}

void CalledNumbersCardScroller::OnDrag(const eng::PointerEventData& e) {
    hasBeenDragged = true;
    const eng::Vector3 p = PointerPosition(e.position);
    if (!hasHit) return;
    // Dividing by the fixed step makes the next one move the board by the dragged distance: 0.2 in
    // a 0.02 s step gives 10.
    vel = (p.x - oldMousePos.x) / eng::Time::fixedDeltaTime();
    oldMousePos = p;
}
