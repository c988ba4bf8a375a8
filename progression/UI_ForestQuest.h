#pragma once
#include <memory>
#include <vector>

#include "foundation/core/KXSeededRandom.h"
#include "progression/ForestFlowerItem.h"
#include "progression/UI_StandardQuestBase.h"

// The forest quest map ("scene_forest_quest"): a flower beside every node grows as currency counts
// into it; the camera looks at the node while counting and walks beside the path.
class UI_ForestQuest : public UI_StandardQuestBase {
public:
    static constexpr int kFlowerSeed = 1784738723;
    static constexpr float kFlowerZOffset = -0.1f;
    static constexpr float kMinTangent = 0.00001f;

    eng::Vector3 camFollowOffset{0, 4, -6};
    float camFollowTOffset = 3;
    float cameraZXOffset = 6;
    float cameraYOffset = 3;
    std::vector<eng::Prefab> flowerPrefabs;
    eng::Prefab flowerGrowParticlesPrefab;
    eng::Vector3 atNodeLookAtCamOffset{0, 1, 0};
    float camFollowFlowerHeightMultiplier = 0.5f;
    float forest_FOV_startup = 50, forest_FOV_overview = 40, forest_FOV_whenStopped = 45,
          forest_FOV_walkToNextNode = 55;
    std::vector<eng::Ref<ForestFlowerItem>> flowers;
    std::unique_ptr<KXSeededRandom> seededRand;

    StandardQuestDB* DB() override;
    CurrencyType GetCurrencyType() override { return CurrencyType::ForestQuestTokens; }
    GameplayMode GetGameplayMode() override { return GameplayMode::ForestQuest; }
    std::string GetSceneName(int sceneIndex) override;
    void PostInitPath(int scene) override;
    eng::Routine DoLevelStartSequenceCR(int scene, int node, int startAmt) override;
    eng::Routine DoLevelNodeCountupCR(int scene, int node, int startTotal, int endTotal) override;
    void Update() override;
    void CameraStep(float dt);

    ForestFlowerItem* GetLevelFlower(int node) const;
    // Flowers before the node full grown, after it seeds; the node's own keeps its target.
    void SetAllFlowers(int currentNode);
    // Beside the path at a ratio: the ground below the path point, out along the path's level
    // direction by cameraZXOffset and up by cameraYOffset.
    eng::Vector3 NodeCameraPoint(float t) const;

    static eng::Routine GrowFlowerCR(eng::Ref<UI_ForestQuest> self, int scene, int node, int startTotal, int endTotal);
};
