/*
 * Declares the candy map's variant of the shared quest map: its database, currency, game mode and
 * scene names, plus a field of view for each camera state.
 */
#pragma once
#include "progression/UI_StandardQuestBase.h"

// The candy quest map ("scene_candy_quest"): the camera rides the map's camera path.
class UI_CandyQuestMap : public UI_StandardQuestBase {
public:
    float candy_FOV_startup = 50, candy_FOV_overview = 40, candy_FOV_whenStopped = 45, candy_FOV_walkToNextNode = 55;
    eng::Vector3 avatarLookAtCamOffset{0, 1, 0};

    StandardQuestDB* DB() override;
    CurrencyType GetCurrencyType() override { return CurrencyType::CandyQuestTokens; }
    GameplayMode GetGameplayMode() override { return GameplayMode::CandyQuest; }
    std::string GetSceneName(int sceneIndex) override;
    void Update() override;
    void CameraStep(float dt);
};
