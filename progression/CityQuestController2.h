#pragma once
#include <string>
#include <vector>

#include "backend/LeaderboardDef.h"
#include "foundation/audio/AudioPlayerDef.h"
#include "foundation/core/DefLibrary.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/services/backend/Records.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "progression/CityQuestLeaderboardItem.h"
#include "progression/CityQuestLitterBin.h"
#include "progression/CityQuestLitterPickup.h"
#include "progression/CityQuestSegment.h"
#include "progression/StorylineNode.h"
#include "progression/UI_Quest_Avatar.h"
#include "progression/WorldCurver.h"

// The city quest screen ("scene_city_quest"). Every city token held lies on the endless street as
// a piece of litter; apply walks the avatar down it, each piece passed spends a token and adds to
// the saved litter total, and every numLittersPerChest pieces earn a chest, granted on the spot.
// After a walk that earned chests a bin stands beside the avatar: tapping it fills it with litter
// and a story announces each chest. Play starts a game of the city mode.
class CityQuestController2 : public UI_Screen_Base {
public:
    enum class State {
        WaitingToAdvance = 0,
        Advancing = 1,
        FinishedAdvancing = 2,
        WaitingForBinClick = 3,
        BinFilling = 4,
        BinFilled = 5,
        WaitingForBingo = 6
    };
    static constexpr int kBinLitterPieces = 100;

    // ---- authored ----
    DefRef<AudioPlayerDef> soundLitterPickup, soundSelectBin;
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<eng::Text> litterAmountText;
    eng::Ref<eng::Image> litterFillBar;
    eng::Ref<eng::Image> areaFillBar;
    eng::Ref<eng::Text> nextAreaText;
    eng::Ref<eng::Text> applyTokensAmtText;
    eng::Ref<Buttoner> buttonApplyTokens, buttonPlayBingo;
    eng::Prefab binPrefab, litterPickupPrefab, leaderboardItemPrefab, litterPickupParticle;
    eng::Ref<eng::GameObject> tapATrashCanSign;
    eng::Ref<eng::GameObject> progressHolderGO;
    eng::Ref<eng::VerticalLayoutGroup> leaderboardLayoutGroup;
    float secondBetweenBinFillItems = 0.01f;
    float avatar_idle_rot = 180;
    float binRotation = 0;
    eng::Vector3 binOffset{1.5f, 0, 0};
    std::vector<LeaderboardDef> leaderboardDefs;
    int numLeaderboardItemsToLoad = 5;
    int leaderboardYSpacing = 10;
    DefRef<StorylineNode> storylineOpenChest;
    eng::Ref<UI_Quest_Avatar> avatar;
    eng::Ref<WorldCurver> worldCurverScript;
    float worldCurveValue = 0;
    int numSegments = 6;
    float segSizeZ = 10;
    float speedZ = 5;
    float minPosZ = -10;
    float buildingScale = 1;
    eng::Vector3 avatarStartPos, avatarScale{1, 1, 1};
    bool TEST_justUseLastSegInList = false;
    int TEST_tokensToAdd = 0;
    int TEST_initialTokens = 0;

    // ---- run time ----
    std::vector<eng::Ref<CityQuestSegment>> segments;
    bool hasSegments = false;  // segments exists once AddSegments has run
    std::vector<eng::Ref<CityQuestLeaderboardItem>> leaderboardList;
    bool hasLeaderboard = false;
    eng::Ref<CityQuestLeaderboardItem> playerLeaderboardItem;
    int numPrizesAwardedThisRound = 0;
    int litterCollectedThisRound = 0;
    bool isReady = false;
    eng::Ref<CityQuestLitterBin> bin;
    float walkDistance = 0;
    State state = State::WaitingToAdvance;
    std::vector<eng::Ref<CityQuestLitterPickup>> litterPickups;
    float distanceToWalk = 20;
    int binLitterGenerated = 0;  // pieces sent into the bin this visit

    // Over the saved litter total and the database; used by the main hub too.
    // The current area's name; empty without areas.
    static std::string GetAreaName();
    // The share of the current area already collected, in [0, 1); 0 when an area holds no litter.
    static float GetAreaFillBarValue();

    void Start() override;
    void StartPostPlayfab();
    void Update() override;
    void OnDestroy() override;
    // One frame of the screen with this frame time.
    void Step(float dt);

    void ApplyTicketsPressed();
    void PlayBingoPressed();
    void LitterBinClicked();
    void SendStats();
    void LoadLeaderboard(const std::string& statName);
    void AddSegments();
    void AddSegment(eng::Vector3 position);
    void AddLitterPickups();
    void UpdateLitterPickups(float dt);
    void UpdateButtonText();
    void UpdateLeaderboardOnChange();
    void AddBins();
    void GenerateBinLitter();
    void AddItemsFromResult(const std::vector<svc::backend::PlayerLeaderboardEntry>& entries);

private:
    using Self = eng::Ref<CityQuestController2>;
    static eng::Routine VisitSequenceCR(Self self);
    static eng::Routine BinSequenceCR(Self self);
    void PickUp(CityQuestLitterPickup& piece);
    void ShowButton(const eng::Ref<Buttoner>& button, bool show);
    void ShowHint(bool show);
};
