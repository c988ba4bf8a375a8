#pragma once
#include <optional>
#include <vector>

#include "foundation/anim/MapSceneButterfly.h"
#include "foundation/anim/MapSceneDustMote.h"
#include "foundation/anim/MapSceneFirefly.h"
#include "platform/engine/Scene.h"

// The ambience of a quest map: once the avatar is there, keeps up to an authored number of
// butterflies, fireflies and dust motes alive around it, adding at most one of a kind per interval.
class MapSceneEffects : public eng::Behaviour {
public:
    static constexpr float kFirstLookSeconds = 2;
    static constexpr float kLookAgainSeconds = 0.1f;
    static constexpr float kFlyerIntervalSeconds = 0.5f;

    eng::Prefab butterflyPrefab;
    int maxButterflies = 0;
    eng::Prefab fireflyPrefab;
    int maxFireflies = 0;
    eng::Prefab dustMotePrefab;
    int maxDustMotes = 0;
    float dustMoteTimer = 1;  // seconds between dust-mote spawns

    // The live particles of each kind; a kind's list exists once its spawner has begun.
    std::optional<std::vector<eng::Ref<MapSceneButterfly>>> butterflies;
    std::optional<std::vector<eng::Ref<MapSceneFirefly>>> fireflies;
    std::optional<std::vector<eng::Ref<MapSceneDustMote>>> dustMotes;
    eng::Ref<eng::Behaviour> avatarGO;  // the UI_Quest_Avatar found in the scene

    void Start() override;
    // The player's avatar among the loaded scenes, none while there is none. Defined beside the
    // avatar, in progression/UI_Quest_Avatar.cpp.
    static eng::Behaviour* FindAvatar();

private:
    eng::Routine CheckForAvatarCR();
    // A kind's spawner: one more particle each interval while the list holds fewer than max.
    template <class T>
    eng::Routine SpawnCR(eng::Prefab prefab, int max, float interval,
                         std::optional<std::vector<eng::Ref<T>>> MapSceneEffects::*list, bool listFirst);
    // Makes one particle of the template around the avatar; it leaves the list when it ends.
    template <class T>
    void SpawnOne(const eng::Prefab& prefab, std::optional<std::vector<eng::Ref<T>>> MapSceneEffects::*list);
};

// Kept for authoring the map meshes; it does nothing in the game.
class MapMeshGenerator : public eng::Behaviour {};
