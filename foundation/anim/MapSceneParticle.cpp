/*
 * PlaceAround sets a flyer's centre, first target and start, Fly advances it by one frame, and End
 * finishes it. Subclasses choose the targets and the timing in their routines.
 */
#include "foundation/anim/MapSceneParticle.h"

#include "foundation/core/KXRandom.h"
#include "platform/engine/Time.h"
#include "platform/render/ParticleSystem.h"

namespace MapSceneParticle {

eng::Vector3 Draw(eng::Vector2 dx, eng::Vector2 dy, eng::Vector2 dz) {
    const float x = KXRandom::RandBetweenFloat(dx);
    const float y = KXRandom::RandBetweenFloat(dy);
    const float z = KXRandom::RandBetweenFloat(dz);
    return {x, y, z};
}

eng::Vector3 Jolt(float judder) { return Draw({-judder, judder}, {-judder, judder}, {-judder, judder}); }

eng::Vector3 MoveTowards(eng::Vector3 from, eng::Vector3 to, float maxDistance) {
    const eng::Vector3 d = to - from;
    const float m = d.magnitude();
    // Within reach the target itself is returned, so a step cannot overshoot: from 0 to 10 with
    // maxDistance 3 gives 3, from 8 gives 10.
    if (m <= maxDistance || m == 0) return to;
    return from + d / m * maxDistance;
}

void TintSprites(eng::GameObject* go, const std::vector<eng::Color>& colorTints) {
    auto* ps = go->GetComponentInChildren<eng::ParticleSystem>(true);
    if (!ps) return;
    ps->main.startColor = eng::MinMaxGradient(KXRandom::RandTInList(colorTints));
}

}  // namespace MapSceneParticle

void MapSceneFlyer::PlaceAround(eng::Transform* playerTrans, MapSceneParticle::EndAction endAction) {
    action = std::move(endAction);
    // The avatar's position is read once, so the centre does not follow it later.
    flyAroundPos = playerTrans->position() + MapSceneParticle::Draw(start_dx, start_dy, start_dz);
    toPos = flyAroundPos;
    pos = flyAroundPos + eng::Vector3{0, kDropHeight, 0};
    transform()->SetPosition(pos);
    InitSprites();
}

void MapSceneFlyer::Fly() {
    pos = MapSceneParticle::MoveTowards(pos, toPos, maxSpeed * eng::Time::deltaTime());
    pos += MapSceneParticle::Jolt(judder);
    transform()->SetPosition(pos);
}

void MapSceneFlyer::End() {
    StopAllCoroutines();
    // Called before Destroy, while references to this flyer still resolve for the list removal.
    // The local copy stays alive even if the call replaces action.
    if (auto end = action) end();
    eng::Destroy(gameObject());
}
