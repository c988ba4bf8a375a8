/*
 * Moves a piece of food from start to end, with authored curves bending the path and setting its
 * size.
 */
#include "progression/UI_Creature_FoodParticle.h"

#include <algorithm>

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

void UI_Creature_FoodParticle::InitFromController(eng::Transform* parent, eng::Vector3 start, eng::Vector3 end) {
    v0 = start;
    v1 = end;
    timer = 0;
    if (parent) {
        transform()->SetParent(parent, true);
        transform()->SetAsLastSibling();
    }
    // Places the piece before its first update, so it doesn't show at the prefab's position.
    SetPos();
    if (auto* image = coloredImage.Get(); image && !colors.empty()) {
        // With four colours, 0.6 gives 2.4 and so index 2. The min below covers a random value of
        // exactly 1.
        const auto pick = static_cast<size_t>(eng::Random::value() * static_cast<float>(colors.size()));
        image->color = colors[std::min(pick, colors.size() - 1)];
    }
}

void UI_Creature_FoodParticle::Update() {
    timer += eng::Time::deltaTime();
    if (timer >= 1.0f) {
        timer = 1.0f;
        SetPos();
        eng::Destroy(gameObject());
        return;
    }
    SetPos();
}

void UI_Creature_FoodParticle::SetPos() {
    // A zero duration counts as already arrived, which avoids dividing by zero.
    const float t = timerMax > 0 ? timer / timerMax : 1.0f;
    const float u = std::clamp(t, 0.0f, 1.0f);
    const eng::Vector3 p{v0.x + u * (v1.x - v0.x) - animCurveX.Evaluate(t) * multX,
                         v0.y + u * (v1.y - v0.y) + animCurveY.Evaluate(t) * multY, v0.z + u * (v1.z - v0.z)};
    transform()->SetPosition(p);
    const float s = scaleCurve.length() > 0 ? scaleCurve.Evaluate(t) : 1.0f;
    transform()->localScale = {s, s, s};
}
