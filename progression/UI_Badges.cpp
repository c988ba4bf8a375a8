/*
 * Gathers the badges a player has earned into createdList and builds one tilted, staggered view
 * for each of them. After login, the locally known badges are collected first and the backend is
 * then asked for win statistics. Both the success and the failure callback end in BuildWall, so
 * the wall appears even without statistics. BuildWall turns each list entry into a view and picks
 * a design by badge type and id. List order matters, because an entry's index sets its up or down
 * offset and, for game events, its design.
 */
#include "progression/UI_Badges.h"

#include <algorithm>
#include <climits>

#include "backend/PlayFabHelper.h"
#include "economy/CurrencySys.h"
#include "foundation/core/KXRandom.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Log.h"
#include "progression/CreaturesSys.h"
#include "progression/FeaturesSys.h"
#include "progression/PictureAlbumSys.h"
#include "progression/StampsDB.h"
#include "progression/StandardQuestDB.h"

// The callback holds a Ref instead of a bare this, because login may finish after the screen is
// gone; Get() then gives null and nothing runs.
void UI_Badges::Start() {
    GenerateUILoader();
    eng::Ref<UI_Badges> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void UI_Badges::StartPostPlayfab() {
    // Runs once per screen. BuildWall adds objects to the holder and to views without clearing
    // either, so a second pass would put a second set of badges on the wall.
    if (requested_) return;
    requested_ = true;
    BuildLocalBadges();
    svc::backend::GetPlayerStatisticsRequest request;
    request.StatisticNames.assign(std::begin(kStatisticNames), std::end(kStatisticNames));
    eng::Ref<UI_Badges> self(this);
    PlayFabHelper::Client().GetPlayerStatistics(
        request,
        [self](const svc::backend::GetPlayerStatisticsResult& result) {
            // Comes before the check on the screen, so the request is marked complete even when
            // the screen has been closed in the meantime.
            PlayFabHelper::RequestComplete();
            if (auto* s = self.Get()) {
                s->AddStatisticBadges(result.Statistics);
                s->BuildWall();
            }
        },
        [self](const svc::backend::Error& error) {
            PlayFabHelper::CheckError(error);
            PlayFabHelper::LogError("Badges: the statistics did not read: " + error.errorMessage);
            // The wall still shows, without the statistic badges.
            if (auto* s = self.Get()) s->BuildWall();
        });
}

// Adds one badge per scene reached, capped at kMaxQuestBadges: a highest scene of 2 gives three
// badges (0, 1 and 2), and 9 gives eight.
void UI_Badges::AddQuestBadges(const StandardQuestDB* db, const std::vector<BadgeDefAsset>& defs, BadgeType type) {
    if (!db) return;
    const int h = db->GetHighestSceneUnlocked(CurrencySys::GetCurrency(db->currencyType));
    // The scene the player is on counts too.
    const int n = std::min(h + 1, kMaxQuestBadges);
    for (int i = 0; i < n; ++i) {
        // A scene beyond the end of the design list still gets a badge, but with an empty id.
        const std::string id = i < static_cast<int>(defs.size()) ? defs[static_cast<size_t>(i)].name : "";
        createdList.push_back(SaveData_Badge{type, id, 1});
    }
}

// Rebuilds the list from scratch, in wall order: saved badges, island, forest, candy, albums,
// creatures, stamps. The forest and candy maps count only once their feature is unlocked. For
// stamps, a value of 2599 gives a count of 25, 99 gives no badge, and the count is capped at
// INT_MAX because it is stored as an int.
void UI_Badges::BuildLocalBadges() {
    createdList.clear();
    for (const SaveData_Badge& badge : GameVars::saveState.badges.badgesList) createdList.push_back(badge.Clone());
    AddQuestBadges(StandardQuestDB::Island(), badgeDefs_IslandQuest, BadgeType::IslandQuest);
    if (FeaturesSys::IsFeatureUnlocked(forestUnlockDef))
        AddQuestBadges(StandardQuestDB::Forest(), badgeDefs_ForestQuest, BadgeType::ForestQuest);
    if (FeaturesSys::IsFeatureUnlocked(candyUnlockDef))
        AddQuestBadges(StandardQuestDB::Candy(), badgeDefs_CandyQuest, BadgeType::CandyQuest);
    if (const int n = PictureAlbumSys::GetNumCompletedAlbums(); n > 0)
        createdList.push_back(SaveData_Badge{BadgeType::Standard, "album_quest", n});
    if (const int n = CreaturesSys::GetHighestAvailableCreature(); n > 0)
        createdList.push_back(SaveData_Badge{BadgeType::Standard, "creature_quest", n});
    // Whole units of the value in cents, the rest dropped.
    if (const int64_t v = StampsDB::GetTotalOwnedValue(); v >= 100)
        createdList.push_back(SaveData_Badge{BadgeType::Standard, "stamp_collection",
                                             static_cast<int>(std::min<int64_t>(v / 100, INT_MAX))});
}

// Must run after BuildLocalBadges, which clears the list. The statistic's value becomes the count
// as it is, so a returned zero also adds a badge.
void UI_Badges::AddStatisticBadges(const std::vector<svc::backend::StatisticValue>& statistics) {
    for (const auto& stat : statistics)
        createdList.push_back(SaveData_Badge{BadgeType::Statistic, stat.StatisticName, stat.Value});
}

void UI_Badges::BuildWall() {
    if (auto* g = genericUI.Get()) g->InitFromController();
    CloseInfo();
    eng::Transform* holder = badgeHolderGO.Get();
    if (!holder) return;
    const eng::Prefab prefab = PrefabDB::Resolve(badgeDefPrefab);
    for (size_t k = 0; k < createdList.size(); ++k) {
        const SaveData_Badge& badge = createdList[k];
        eng::GameObject* go = eng::Instantiate(prefab);
        auto* view = go ? go->GetComponent<UI_BadgeComposite>() : nullptr;
        if (!view) continue;
        KXUtils::SetTransformParentAndReset(go->transform(), holder);
        // A small random scale (1 to 1.05) and tilt (up to 10 degrees either way) keep the badges
        // from looking uniform.
        const float s = KXRandom::RandBetweenFloat(1, 1.05f);
        go->transform()->localScale = {s, s, 1};
        go->transform()->localPosition = {0, 0, 0};
        go->transform()->SetLocalEulerAngles({0, 0, KXRandom::RandBetweenFloat(-10, 10)});
        // The zig-zag moves the inner object, not the root, and adds to the height set in the
        // template: even indexes go up 150, odd ones down 150.
        if (auto* inner = view->innerGO.Get()) {
            eng::Vector3 p = inner->transform()->localPosition;
            p.y += k % 2 == 0 ? 150 : -150;
            inner->transform()->localPosition = p;
        }
        // Stored before a design is looked for, so badges that find none are listed too.
        views.emplace_back(view);
        // The last matching design wins; a badge without one keeps the template's look.
        if (badge.badgeType == BadgeType::GameEvent) {
            // Game-event designs are handed out in rotation by wall index, not by badge id: with
            // three designs, index 4 takes design 1. The empty check also prevents a modulo by
            // zero.
            if (!badgeDefs_GameEvents.empty())
                view->InitFromController(this, badgeDefs_GameEvents[k % badgeDefs_GameEvents.size()], badge);
            continue;
        }
        // Standard and statistic badges share one design list, which is why the loop below
        // compares the type as well as the name.
        const std::vector<BadgeDefAsset>* defs = nullptr;
        switch (badge.badgeType) {
            case BadgeType::Standard:
            case BadgeType::Statistic: defs = &badgeDefs_All; break;
            case BadgeType::IslandQuest: defs = &badgeDefs_IslandQuest; break;
            case BadgeType::ForestQuest: defs = &badgeDefs_ForestQuest; break;
            case BadgeType::CandyQuest: defs = &badgeDefs_CandyQuest; break;
            default: break;
        }
        if (!defs) continue;
        for (const BadgeDefAsset& def : *defs)
            if (def.badgeType == badge.badgeType && def.name == badge.badgeID)
                view->InitFromController(this, def, badge);
    }
}

void UI_Badges::ShowInfo(const BadgeDefAsset& def) {
    if (auto* panel = infoPanelGO.Get()) panel->SetActive(true);
    if (auto* t = textInfoTitle.Get()) t->text = def.displayTitle;
    if (auto* t = textInfoDescription.Get()) t->text = def.displayInfo;
}

void UI_Badges::CloseInfo() {
    if (auto* panel = infoPanelGO.Get()) panel->SetActive(false);
}
