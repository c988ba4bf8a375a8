#pragma once
#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

// What the three ambient particles of a quest map share: the end callback, the draws from
// authored ranges and the tinting of their sprites.
namespace MapSceneParticle {
using EndAction = std::function<void()>;

// A draw from each of three ranges (low, high).
eng::Vector3 Draw(eng::Vector2 dx, eng::Vector2 dy, eng::Vector2 dz);
// An independent jolt in [-judder, +judder] on each axis.
eng::Vector3 Jolt(float judder);
eng::Vector3 MoveTowards(eng::Vector3 from, eng::Vector3 to, float maxDistance);
// A random tint for the particle system among the object's children, when there is one.
void TintSprites(eng::GameObject* go, const std::vector<eng::Color>& colorTints);
}  // namespace MapSceneParticle

// A butterfly or a firefly: both fly around a point near the avatar, starting 10 units above it.
class MapSceneFlyer : public eng::Behaviour {
public:
    static constexpr float kDropHeight = 10;
    static constexpr float kLeaveHeight = 100;

    eng::Vector2 start_dx, start_dy, start_dz;  // the fly-around point's offset from the avatar
    eng::Vector2 move_dx, move_dy, move_dz;     // each target's offset from the fly-around point
    eng::Vector2 move_dTime;
    eng::Vector2Int move_dNum;  // how many targets
    float maxSpeed = 1;         // units per second
    float judder = 0;           // the largest jolt per frame and axis
    std::vector<eng::Color> colorTints;

    MapSceneParticle::EndAction action;
    eng::Vector3 toPos, flyAroundPos;
    bool hasStarted = false;
    eng::Vector3 pos;
    int state = 0;

    void InitSprites() { MapSceneParticle::TintSprites(gameObject(), colorTints); }

protected:
    // Picks the centre, aims at it from 10 units above and tints the sprites.
    void PlaceAround(eng::Transform* playerTrans, MapSceneParticle::EndAction endAction);
    // One step toward the target with its jolt, and the object put there.
    void Fly();
    eng::Vector3 NextTarget() const { return flyAroundPos + MapSceneParticle::Draw(move_dx, move_dy, move_dz); }
    eng::Vector3 LeavingTarget() const { return flyAroundPos + eng::Vector3{0, kLeaveHeight, 0}; }
    // Stops its routines, tells the controller and goes.
    void End();
};
