#pragma once
#include <string>
#include <vector>

#include "backend/PlayFabCustomEvent_minigame_session_complete.h"
#include "economy/LootBoxItemRewardCollection.h"
#include "economy/LootBoxTypeDef.h"
#include "economy/LootBoxWinDef.h"
#include "foundation/core/DefLibrary.h"
#include "foundation/ui/BackgroundScene.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Graphic.h"

class Buttoner;
class UI_GenericSetup;

// What the fun fair's game screens share: the price on Play, a play paid on the server in
// fun-fair tokens, the additive 3D background forced into place, the banner for the screen's
// life, the win popup, and the report, statistic and save when the screen is left.
class MinigameFrame : public UI_Screen_Base {
public:
    static constexpr const char* kBackgroundScene = "scene_minigame_background";

    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<Buttoner> buttonPlay;
    eng::Ref<eng::Text> buttonText;
    DefRef<LootBoxTypeDef> rewardLootBox;
    eng::Prefab winPopupPrefab;
    eng::Ref<eng::Transform> popupHolder;
    float backgroundSceneScale = 1;
    float backgroundSceneYRot = 0;
    eng::Vector3 backgroundScenePos;
    eng::Ref<BackgroundScene> backgroundScene;
    LootBoxItemRewardCollection _lootBoxItemRewardCollection;
    std::vector<LootBoxWinDef> winDefs;
    bool canPressButton = true;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    virtual int GetCost() const = 0;
    void StartPostPlayfab();
    eng::Routine StartCR();
    eng::Routine LoadBackgroundScene(std::string sceneName);
    virtual void PlayPressed();
    void StartWinPopup(const LootBoxWinDef& winDef);
    void SendLevelOverEvent();
    // The report of this visit so far: plays, wins, no losses, and the distinct kinds of prize won.
    PlayFabCustomEvent_minigame_session_complete LevelOverEvent() const;

    // The label on Play for a cost.
    static std::string PlayLabel(int cost);
    // The turn that points a camera at from looking at at, with the world's up kept up.
    static eng::Quaternion LookRotation(eng::Vector3 from, eng::Vector3 at);

protected:
    // The report's mode text, and the counters it carries.
    virtual std::string ModeText() const = 0;
    virtual void InitSessionStats() = 0;
    virtual int SessionPlays() const = 0;
    virtual int SessionWins() const = 0;
    // Adds this visit's plays to the game's saved statistic.
    virtual void AddPlaysToStats() = 0;
    virtual void BindButtons();
    // The game's own steps at the start and the end of building the screen.
    virtual void BeforeScreenBuild() {}
    virtual void AfterScreenBuild() {}
    // The game's own set-up once the background is ready; it hides the loading panel.
    virtual void BackgroundReady();
    // A play the server has been paid for.
    virtual void PlayPaid() = 0;
    // Forces the background into its place, scale and turn.
    void PlaceBackground();

private:
    bool built_ = false;
};
