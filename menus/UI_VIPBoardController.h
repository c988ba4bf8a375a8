#pragma once
#include <string>
#include <vector>

#include "backend/LeaderboardDef.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Overlay_Base.h"
#include "menus/UI_VIPBoardItem.h"
#include "platform/ui/Selectable.h"

namespace svc::backend {
struct PlayerLeaderboardEntry;
}

// The VIP board ("scene_vip_board"): the top players of a leaderboard. Every tab lists the first
// leaderboard definition, each tab keeping its own scroll position while the board is open.
class UI_VIPBoardController : public UI_Overlay_Base {
public:
    std::vector<LeaderboardDef> leaderboardDefs;
    eng::Ref<eng::Transform> itemsParentTransform;
    eng::Ref<eng::ScrollRect> scrollRect;
    eng::Ref<UI_GenericSetup> genericUI;
    eng::Ref<eng::GameObject> spinnerGO;
    std::vector<eng::Ref<UI_VIPBoardItem>> generatedItems;
    std::vector<float> scrollPositions;
    int currentTab = -1;
    int numTopPlayers = 50;
    std::string leaderboardName;
    int itemIndex = 0;

    void Start() override;
    void StartPostPlayfab();
    void ShowTab(int tab);
    void LoadLeaderboard(const std::string& statName);
    void AddItemsFromResult(const std::vector<svc::backend::PlayerLeaderboardEntry>& entries);
    UI_VIPBoardItem* AddLeaderboardItem(int index);
    const LeaderboardDef* GetLeaderboard() const;
    void ShowSpinner(bool on);
    void OnChange() override;
};
