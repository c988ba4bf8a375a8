#pragma once
#include <string>

#include "bingo/GameplayMode.h"
#include "foundation/ui/BackgroundScene.h"
#include "foundation/ui/UILoaderWaiter.h"
#include "platform/engine/Routine.h"

// Loads the 3D background beside its screen, chosen by the game mode and the player's quest
// progress; the screen's curtain waits for it.
class BackgroundSceneHolder : public UILoaderWaiter {
public:
    bool autoLoad = true;
    bool isMenu = false;
    bool setBackgroundSceneActive = false;
    std::string mapLoadOverrideName;
    bool TEST_overrideSettings = false;
    int TEST_level = 0;
    GameplayMode TEST_gamePlayMode = GameplayMode::IslandQuest;
    eng::Ref<BackgroundScene> scene;
    std::string cubeMap;  // reflection map name; empty for none
    bool hasFinished = false;
    std::string previousSceneName;

    static constexpr const char* menuBackgroundName = "menu_background";

    void Start() override;
    void LoadFromController() { LoadScene(); }
    void LoadScene();
    bool LoaderWaiterHasFinished() override { return hasFinished; }
    void RemovePreviousScene();

    // The background for the current game mode and quest progress, before the holder's own
    // override and menu settings. These two read the game mode and the quest progress, so they are
    // defined in progression/QuestMapHelper.cpp: foundation includes no bingo or progression type.
    static std::string SceneNameForMode(GameplayMode mode);
    // The name LoadScene loads.
    std::string ChooseSceneName() const;

private:
    static eng::Routine LoadCR(std::string name, eng::Ref<BackgroundSceneHolder> holder);
    static eng::Routine UnloadCR(std::string name);
};
