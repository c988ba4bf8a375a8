#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/LeaderboardDef.h"
#include "backend/LeaderboardPrizeTableDef.h"
#include "backend/LeaderboardStartTab.h"
#include "backend/UI_LeaderboardItem.h"
#include "backend/UI_LeaderboardPrizeInfoItem.h"
#include "foundation/ui/TabButtoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/engine/Routine.h"
#include "platform/io/DateTime.h"
#include "platform/ui/Selectable.h"

namespace svc::backend {
struct PlayerLeaderboardEntry;
}

// The leaderboards screen: group tabs choose a group of boards, board tabs one board of it. A
// board shows its top ten and the seven entries around the player in one list ordered by
// position, with a spacer where positions are skipped, its reset countdown and its prize cups.
class UI_LeaderboardController : public UI_Screen_Base {
public:
    int tabsID = 0;
    int groupTabsID = 0;
    std::vector<LeaderboardDef> leaderboardDefs;
    std::vector<LeaderboardStartTab> prevScreenStartTabs;
    eng::Ref<eng::Transform> itemsParentTransform;
    eng::Ref<eng::ScrollRect> scrollRect;
    eng::Ref<eng::Text> leaderboardTitleText;
    std::vector<eng::Ref<TabButtoner>> allTabs;
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<eng::GameObject> prizeInfoHolderGO;
    std::vector<eng::Ref<UI_LeaderboardPrizeInfoItem>> infoItems;
    eng::Ref<eng::Text> leaderboardTimeText;
    eng::Ref<eng::GameObject> leaderboardTimeHolder;
    std::vector<eng::Ref<UI_LeaderboardItem>> generatedItems;
    std::vector<float> scrollPositions;
    int currentTab = -1;
    int currentGroup = -1;
    int numAroundYouPlayers = 7;
    int numTopPlayers = 10;
    int initialGroupID = 1;
    int initialTabID = 0;
    std::optional<eng::DateTime> nextResetTime;
    std::string leaderboardName;
    int previousAddedPosition = -1;
    int itemIndex = 0;
    eng::Coroutine prizeCR;
    bool groupClickFirstTime = true;

    void Start() override;
    void Update() override { ShowLeaderboardTimes(); }
    void StartPostPlayfab();

    void GroupClicked(TabButtoner* tab);
    void TabClicked(TabButtoner* tab);
    void ShowGroup(int groupIndex);
    void ShowTab(int tabIndex);
    const LeaderboardDef* GetLeaderboard(int group, int tab) const;
    void LoadLeaderboard(const std::string& name);
    void AddItemsFromResult(const std::vector<svc::backend::PlayerLeaderboardEntry>& entries);
    bool HasPositionBeenAdded(int position) const;
    void AddSpacer();
    UI_LeaderboardItem* AddLeaderboardItem(int index);
    void ShowSpinner(bool show);
    void ShowLeaderboardTimes();
    bool ShowPrizeInfo(const LeaderboardDef* def);
    eng::Routine PrizeInfoCR(LeaderboardDef def);

    void OnChange() override;
    void OverlayPopped(std::string overlayName) override;

    // The load whose replies are still wanted; every load and every tab change moves it on, so
    // replies of an earlier pair of downloads are dropped.
    uint64_t CurrentLoad() const { return loadSerial_; }

private:
    // The rows come after ShowTab has set the scroll position, so it is set again once they are in.
    void RestoreScroll();
    void SupersedeLoad();
    void StopPrizeRoutine();
    uint64_t loadSerial_ = 0;
    bool loading_ = false;
};
