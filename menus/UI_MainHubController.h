#pragma once
#include <functional>
#include <optional>
#include <string>

#include "foundation/core/DefLibrary.h"
#include "foundation/state/FTUE_step.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_HubScreen_Base.h"
#include "menus/UI_MainHubButton.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Selectable.h"
#include "progression/StorylineNode.h"

class StandardQuestDB;

// The main hub ("scene_mainhub"): one button per quest, collection and side feature with its
// progress, each opening its screen after the feature's first-time story. On entry it refreshes
// what the backend holds and logs the player's day-of-use milestone.
class UI_MainHubController : public UI_HubScreen_Base {
public:
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<Buttoner> buttonSocialHub;
    eng::Ref<Buttoner> buttonPhotos;
    eng::Ref<UI_MainHubButton> mainHubButtonIslandQuest;
    eng::Ref<UI_MainHubButton> mainHubButtonForestQuest;
    eng::Ref<UI_MainHubButton> mainHubButtonCandyQuest;
    eng::Ref<UI_MainHubButton> mainHubButtonCreatureQuest;
    eng::Ref<UI_MainHubButton> mainHubButtonCityQuest;
    eng::Ref<UI_MainHubButton> mainHubButtonAlbumQuest;
    eng::Ref<UI_MainHubButton> mainHubButtonFunfair;
    eng::Ref<UI_MainHubButton> mainHubButtonHighRoller;
    eng::Ref<UI_MainHubButton> mainHubButtonIngotQuest;
    eng::Ref<eng::GameObject> newVersionOverlayGO;  // optional
    eng::Ref<Buttoner> newVersionOverlayButton;     // optional
    eng::Ref<eng::ScrollRect> scrollRect;
    DefRef<StorylineNode> storylineFirstTime;
    DefRef<StorylineNode> storylineForestFirstTime;
    DefRef<StorylineNode> storylineCreatureQuestFirstTime;
    DefRef<StorylineNode> storylineAlbumsFirstTime;
    DefRef<StorylineNode> storylineIslandFirstTime;
    DefRef<StorylineNode> storylineCandyQuestFirstTime;
    DefRef<StorylineNode> storylineIngotQuestFirstTime;
    DefRef<StorylineNode> storylineFunfairFirstTime;
    DefRef<StorylineNode> storylineHRBingoFirstTime;
    DefRef<StorylineNode> storylineCityQuestFirstTime;
    DefRef<StorylineNode> storylinePhotosFirstTime;
    DefRef<StorylineNode> storylineSocialHubFirstTime;
    DefRef<StorylineNode> batteryLevelStorylineNode;

    static constexpr const char* kQuitTitle = "Quit Game?";

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartPostPlayfab();
    // Inventory, then combined info, then the game event, then server time, balances, segments
    // and the event's pictures; each step started by the previous one's callback.
    void LoadPlayfabStuff();
    // The hubs' refresh from the combined download on: combined info without the save state, then
    // the game event, then the server time and the event's pictures, with lastStep started beside
    // them (may be empty). Each step starts in the previous one's callback, so the chain stops where
    // the combined download waits for a retry.
    static void RefreshFromCombinedInfo(std::function<void()> lastStep);
    void TestDaysLogins();
    // The milestone for a whole number of days since the first login; none on day 1 and after a year.
    static std::optional<FTUE_step> DayOfUseStep(int daysSinceFirstLogin);
    eng::Routine StartPostPlayfabCR();
    eng::Routine UpdateInfo();
    void Refresh();
    static void SetStandardQuestButtonStuff(UI_MainHubButton* hubButton, const StandardQuestDB* db);
    void OverlayPopped(std::string overlayName) override;

    void IslandQuestPressed();
    void CandyQuestPressed();
    void ForestQuestPressed();
    void CityQuestPressed();
    void CreatureQuestPressed();
    void AlbumsPressed();
    void FunFairPressed();
    void HighRollerBingoPressed();
    void IngotQuestPressed();
    void SocialHubPressed();
    void PhotosPressed();
    void NewVersionPressed();
    void DoFirstTimeStuff() {}
    void UpdateFirstTimeOfferAvailable() {}

    // True while UpdateInfo runs (the standard buttons are hidden then).
    bool IsUpdatingInfo() const { return updatingInfo_; }

private:
    void GoTo(const DefRef<StorylineNode>& node, const std::string& scene, std::function<void()> alsoDo = nullptr);
    void WriteBalances();
    void BindButtons();
    bool updatingInfo_ = false;
    bool quitPopupOpen_ = false;
    // Kept as it changes: the scroll list, a child, is gone by the time OnDestroy runs.
    std::optional<float> scrollPos_;
};
