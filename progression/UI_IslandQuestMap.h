#pragma once
#include "progression/UI_StandardQuestBase.h"

// The island quest map ("scene_island_quest_3d"): the camera follows the avatar from behind.
class UI_IslandQuestMap : public UI_StandardQuestBase {
public:
    eng::Vector3 camFollowOffset{0, 4, -6};
    float camFollowTOffset = 3;
    // The island's fields of view carry the candy map's names.
    float candy_FOV_startup = 50, candy_FOV_overview = 40, candy_FOV_whenStopped = 45, candy_FOV_walkToNextNode = 55;

    StandardQuestDB* DB() override;
    CurrencyType GetCurrencyType() override { return CurrencyType::IslandQuestTokens; }
    GameplayMode GetGameplayMode() override { return GameplayMode::IslandQuest; }
    std::string GetSceneName(int sceneIndex) override;
    void Update() override;
    // One camera step with this frame time.
    void CameraStep(float dt);
};
