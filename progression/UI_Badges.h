#pragma once
#include <string>
#include <vector>

#include "foundation/state/SaveData_Badge.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/services/backend/Records.h"
#include "platform/ui/Graphic.h"
#include "progression/BadgeDefAsset.h"
#include "progression/UI_BadgeComposite.h"

class StandardQuestDB;

// The badge wall: the saved game-event badges and the badges worked out each time it opens (quest
// scenes reached, albums completed, creatures grown, the stamp collection's value and four
// backend statistics of wins), each drawn from its design as a tilted badge in a zig-zag.
class UI_Badges : public UI_Screen_Base {
public:
    static constexpr const char* kStatisticNames[] = {"city_quest___times_won", "daily_bingos_highroller__times_won",
                                                      "weekly_bingos__times_won", "daily_bingos__times_won"};
    static constexpr int kMaxQuestBadges = 8;  // per map

    eng::Ref<UI_GenericSetup> genericUI;
    std::vector<BadgeDefAsset> badgeDefs_GameEvents;
    std::vector<BadgeDefAsset> badgeDefs_All;
    std::vector<BadgeDefAsset> badgeDefs_ForestQuest;
    std::vector<BadgeDefAsset> badgeDefs_IslandQuest;
    std::vector<BadgeDefAsset> badgeDefs_CandyQuest;
    std::string badgeDefPrefab;
    eng::Ref<eng::Transform> badgeHolderGO;
    eng::Ref<eng::GameObject> infoPanelGO;
    eng::Ref<eng::Text> textInfoTitle;
    eng::Ref<eng::Text> textInfoDescription;
    std::string forestUnlockDef;  // unlock ids
    std::string candyUnlockDef;
    std::vector<SaveData_Badge> createdList;
    std::vector<eng::Ref<UI_BadgeComposite>> views;  // in wall order

    void Start() override;
    void StartPostPlayfab();
    // The saved badges and the worked-out ones before the statistics (steps 1 to 7).
    void BuildLocalBadges();
    // Adds a badge per statistic returned, in the order returned.
    void AddStatisticBadges(const std::vector<svc::backend::StatisticValue>& statistics);
    void BuildWall();
    void ShowInfo(const BadgeDefAsset& def);
    void CloseInfo();

private:
    void AddQuestBadges(const StandardQuestDB* db, const std::vector<BadgeDefAsset>& defs, BadgeType type);
    bool requested_ = false;
};
