#pragma once
#include <string>
#include <vector>

#include "bingo/GameplayMode.h"
#include "economy/CurrencyType.h"
#include "foundation/audio/AudioPlayerDef.h"
#include "foundation/core/DefLibrary.h"
#include "foundation/ui/StandardButtonType.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Graphic.h"
#include "progression/QuestStageAdvancePlaybackItem.h"
#include "progression/StorylineNode.h"
#include "progression/UI_IngameProgress.h"
#include "progression/UI_LevelSelectButton3D.h"
#include "progression/UI_QuestNodeDot3D.h"
#include "progression/UI_Quest_Avatar.h"
#include "progression/UI_StandardQuestMapScene.h"

class AudioSysPlayer;
class StandardQuestDB;

// The phase of a quest map's playback, which the map camera follows.
enum class RealtimeState { NotInitialised = 0, CountingUp = 1, Advancing = 2, SceneStart = 3, MapOverview = 4 };

// The screen shared by the 3D quest maps. It plays out the last game's win: the map scene of the
// player's position beside the screen, the currency counting into the current node, node rewards
// and their stories, the avatar walking on and the next map scene. Any bar button skips it; Play
// starts a game of the map's mode. The position is a function of the balance, so the screen saves
// nothing but which node rewards were paid (QuestNodeRewards).
class UI_StandardQuestBase : public UI_Screen_Base {
public:
    static constexpr float kNodeCompletedSeconds = 2.5f;
    static constexpr float kNodePopupSeconds = 1;
    static constexpr float kWalkSeconds = 2;
    static constexpr float kAfterWalkSeconds = 0.6f;

    // ---- authored ----
    DefRef<AudioPlayerDef> startSound, countupSound, nodeCompletedSound, nodePopupSound, walkingSound, sceneWonSound,
        allScenesWonSound;
    eng::Ref<eng::GameObject> questCompleteOverlayGO;
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<UI_Quest_Avatar> avatarGO;
    eng::Ref<eng::Text> currentTokensText;
    eng::Ref<UI_IngameProgress> sceneProgress1, sceneProgress2;
    eng::Prefab nodePrefab3D, nodeDotPrefab;
    int TEST_StartCurrency = 0;
    int TEST_CurrencyToAdd = 0;
    float TEST_timeScale = 1;
    bool TEST_fastMode = false;
    bool TEST_hideStoryline = false;
    DefRef<StorylineNode> storylineUnlockSelfie, storylineOpenChest, storylineSceneComplete, storylineWaitForContent;
    float pathDotsTime = 3;
    float pathDotsMinTimePerDot = 0.02f;
    float pathDotsMaxTimePerDot = 0.2f;
    int numDotsPerNode = 3;
    float viewMapTime = 1.5f;
    float postViewMapTime = 1;
    float splineStartOffset = 0.05f;
    float splineEndOffset = 0.95f;
    float camCatchupLERPValue = 3;
    float camCatchupLERPMaxValue = 0.5f;

    // ---- run time ----
    int DEBUG_NumRewards = 0;
    float normalizedAvatarPosOnSpline = 0;
    int realtimeCurrentNodeIndex = 0;
    RealtimeState realtimeState = RealtimeState::NotInitialised;
    int runtimeTokensRemaining = 0;
    eng::Vector3 currentCamPos, currentCamTargetPos;
    bool updateFirstTime = true;
    float camFOV = 60;
    float camToFOV = 60;
    StandardButtonType buttonToPressAtEndOfSkip = StandardButtonType::None;
    std::string prevSceneName;
    eng::Ref<UI_StandardQuestMapScene> backgroundScene;
    std::vector<eng::Ref<UI_LevelSelectButton3D>> levelNodes;
    std::vector<eng::Ref<UI_QuestNodeDot3D>> dotList;
    bool doSkipSequence = false;
    bool isDoingPlaybackSequence = true;
    int playbackItemIndex = 0;
    std::vector<QuestStageAdvancePlaybackItem> playbackList;
    eng::Coroutine advanceSequenceCR;
    eng::Ref<AudioSysPlayer> countupLoop, walkingLoop;
    // The balance before this visit's win, and the player paid the node rewards.
    int startCurrency = 0;
    std::string rewardPlayer;
    // Paying the rewards owed from earlier visits: a skip then waits for them, as during a NodeComplete.
    bool payingOwedRewards = false;

    // ---- the map's own answers ----
    virtual void PlayPressed();
    virtual StandardQuestDB* DB() { return nullptr; }
    virtual CurrencyType GetCurrencyType() { return CurrencyType::None; }
    virtual GameplayMode GetGameplayMode() { return GameplayMode::None; }
    virtual std::string GetSceneName(int sceneIndex);
    virtual void PostInitPath(int /*sceneIndex*/) {}
    virtual eng::Routine DoLevelStartSequenceCR(int scene, int node, int startAmt);
    virtual eng::Routine DoLevelNodeCountupCR(int scene, int node, int startTotal, int endTotal);
    bool ShouldShowStoryline() const { return true; }
    bool IsFastMode() const { return false; }
    // The name node-reward markers are kept under: the map's database asset.
    std::string QuestRewardKey();

    void Start() override;
    void OnDestroy() override;
    void StartPostPlayfab();
    void DoStartup();
    void OverridePressed(StandardButtonType buttonType);
    bool CanSkipSequenceImmediately() const;

    // ---- used by the maps ----
    UI_LevelSelectButton3D* GetLevelNode(int node) const;
    float GetNodeT(int node) const;
    void SetAvatarNodePosition(int node) { SetAvatarGlobalPosition(GetNodeT(node), 0, false); }
    void SetAvatarGlobalPosition(float t, float speed, bool moving);
    void AvatarFaceCamera();
    void NodesPointAtCamera();
    void NodesPointAtCamera_AllAxes();
    void DoRaycast(eng::GameObject* obj, bool setRotation) { UI_StandardQuestMapScene::DoRaycast(obj, setRotation); }
    void SetCurrencyIconText(int amount);
    static int GetCountupAmt(int current, int target);
    void SetAllNodesAsNonCurrent();
    void SetAllNodesAsNonLevelCompleted();
    static UI_StandardQuestMapScene* FindBackgroudSceneScript();
    eng::Camera* MapCamera() const;
    // The cursor on the path at the avatar's ratio moved back by distance, on the ground, plus
    // offset; the zero point when the path has no cursor.
    eng::Vector3 AvatarFollowPoint(float distanceBack, eng::Vector3 offset) const;
    // The smoothing every map's camera step ends with: snaps on the first step (the field of view
    // too when asked), then glides to the wanted position, look-at point and field of view.
    // The map scene's overview camera position and look-at point.
    void OverviewPoints(eng::Vector3& pos, eng::Vector3& target) const;
    void MoveCamera(eng::Vector3 wantedPos, eng::Vector3 wantedTarget, float wantedFOV, bool snapFOV, float dt);
    void InitPathAfterLoadingScene(int scene);

    // ---- the playback, on the process-wide routine host; each stops once the screen is gone ----
    static eng::Routine DoAdvanceSequenceCR(eng::Ref<UI_StandardQuestBase> self);
    static eng::Routine DoImmediateSkipCR(eng::Ref<UI_StandardQuestBase> self);
    static eng::Routine DoSkippedSequenceCR(eng::Ref<UI_StandardQuestBase> self);
    static eng::Routine PayOwedRewardsCR(eng::Ref<UI_StandardQuestBase> self);
    static eng::Routine CountupCR(eng::Ref<UI_StandardQuestBase> self, int scene, int node, int startTotal,
                                  int endTotal);
    static eng::Routine LevelStartCR(eng::Ref<UI_StandardQuestBase> self, int scene, int node, int startAmt);
    static eng::Routine LevelCompletedCR(eng::Ref<UI_StandardQuestBase> self, int scene, int node);
    static eng::Routine DoLevelNodeRewardCR(eng::Ref<UI_StandardQuestBase> self, int scene, int node);
    static eng::Routine PopupNodeCR(eng::Ref<UI_StandardQuestBase> self, int scene, int node);
    static eng::Routine WalkToNodeCR(eng::Ref<UI_StandardQuestBase> self, int node);
    static eng::Routine LoadAndInitSceneCR(eng::Ref<UI_StandardQuestBase> self, int scene, int currency);
    static eng::Routine UpdateProgressPathCR(eng::Ref<UI_StandardQuestBase> self, int scene, int node);

protected:
    // Grants the scene's node item once (above the marker, logged in), waiting for the grant.
    static eng::Routine GrantNodeItemCR(eng::Ref<UI_StandardQuestBase> self, int scene, int node);
    static eng::Routine ShowStoryCR(eng::Ref<UI_StandardQuestBase> self, const StorylineNode* node);
    void PressAtEndOfSkip();
    void StopLoops();
    static void Play(const DefRef<AudioPlayerDef>& sound);
    static eng::Ref<AudioSysPlayer> PlayLoop(const DefRef<AudioPlayerDef>& sound);
};
