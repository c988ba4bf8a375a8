/*
 * Tests which badges the badge wall builds and what each one displays. Badges come from several
 * sources: quest progress, the stamp collection, player statistics read from the backend, and game
 * events kept in the save. Each test prepares its source first and then opens the screen, since
 * the wall is built on entry; a change made later needs another Open. The wall's list of badges
 * and its list of views run in parallel, and the helpers look badges up through that pairing.
 */
#include "progression/UI_Badges.h"

#include <gtest/gtest.h>

#include "app/GameContent.h"
#include "backend/SystemConsts.h"
#include "economy/CurrencySys.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "platform/engine/Scene.h"
#include "platform/services/backend/Client.h"
#include "platform/services/backend/LocalServer.h"
#include "platform/ui/EventSystem.h"
#include "progression/FeaturesSys.h"
#include "progression/StampsDB.h"
#include "progression/StandardQuestDB.h"
#include "progression/scenes/BadgesContent.h"
#include "tests/progression/ProgressionTestWorld.h"

namespace {

using svc::backend::Fault;

class BadgeWallTest : public ProgressionTestWorld {
protected:
    // Save state and screen state are reset before the log-in, so a test starts without badges
    // from an earlier one. The templates and the scene must be registered before the first Open.
    void SetUp() override {
        ProgressionTestWorld::SetUp();
        GameVars::DoReset();
        GlobalUIController::ResetState();
        tollymere::RegisterSharedTemplates();
        BadgesContent::RegisterScene();
        player = LogIn("badge-player");
        ASSERT_FALSE(player.empty());
    }
    // Opens the wall and waits until it has settled: first for the screen to accept input, then
    // for backend calls to finish, then a few frames for the views. The waits are bounded and
    // their results are not checked. Returns null if the scene did not open, and a pointer from an
    // earlier Open should not be used after a new one.
    UI_Badges* Open() {
        ScreenTransfer::hasComeFromUI = true;
        if (!OpenScreen(SystemConsts::scene_view_badges)) return nullptr;
        RunUntil([] { return GlobalUIController::canPressButton && !eng::SceneManager::IsLoading(); }, 120);
        RunUntil([] { return svc::backend::Client::Default().InFlight() == 0; }, 120);
        RunFrames(3);
        return eng::FindObjectOfType<UI_Badges>();
    }
    static std::vector<std::string> Ids(const UI_Badges* wall) {
        std::vector<std::string> ids;
        for (const auto& b : wall->createdList) ids.push_back(b.badgeID);
        return ids;
    }
    // Finds a view by its badge ID, using the same index in both lists. The loop stops at the
    // shorter list, and null means that the wall has no such badge.
    static UI_BadgeComposite* View(UI_Badges* wall, const std::string& id) {
        for (size_t k = 0; k < wall->createdList.size() && k < wall->views.size(); ++k)
            if (wall->createdList[k].badgeID == id) return wall->views[k].Get();
        return nullptr;
    }
    // Leaves one common kind and one owned stamp of it, so the common stamps are worth exactly the
    // given cents.
    static void SetStampValue(int cents) {
        StampsDB db = *StampsDB::Get();
        StampDef def;
        def.value = cents;
        db.stampsDefsCommon = {def};
        StampsDB::Provide(db);
        GameVars::saveState.stamps.stamps_common.list = {1};
    }
    std::string player;
};

TEST_F(BadgeWallTest, ANewPlayerSeesOneIslandBadgeAndEachOpenMapAddsItsFirstScene) {
    auto* wall = Open();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(Ids(wall), (std::vector<std::string>{"island_0"}));
    ASSERT_EQ(wall->views.size(), 1u);
    auto* view = wall->views[0].Get();
    EXPECT_EQ(view->textQuestTitle->text, "ISLAND");
    EXPECT_EQ(view->textTitle->text, StandardQuestDB::Island()->GetSceneDef(0)->displayName);
    EXPECT_TRUE(view->questGO->activeSelf());
    // The first island badge is a quest badge: it shows its quest part and no number.
    EXPECT_FALSE(view->amountHolder->activeSelf());
    EXPECT_FALSE(wall->infoPanelGO->activeSelf());
    // The info panel starts hidden; the click opens it and fills it with the title of the clicked
    // badge.
    eng::ui::Click(view->buttonInfo->gameObject());
    EXPECT_TRUE(wall->infoPanelGO->activeSelf());
    EXPECT_EQ(wall->textInfoTitle->text, view->def.displayTitle);
    // The icon loads in the background, so the image is enabled some time after the view exists.
    EXPECT_TRUE(RunUntil([view] { return view->questImage->enabled(); }, 60)) << "the scene's icon arrives";

    FeaturesSys::SetFeatureUnlocked("unlock_forest_quest", false);
    FeaturesSys::SetFeatureUnlocked("unlock_candy_quest", false);
    // The wall is opened again because the unlocks count only when it is built. The new badges
    // follow the island one, in the order forest, candy.
    wall = Open();
    EXPECT_EQ(Ids(wall), (std::vector<std::string>{"island_0", "forest_0", "candy_0"}));
    EXPECT_EQ(wall->views[1]->textQuestTitle->text, "FOREST");
}

TEST_F(BadgeWallTest, TheTenthIslandSceneShowsEightIslandBadges) {
    // A copy of the island quest is padded to ten scenes by repeating its last one, whatever
    // number it ships with. It needs at least one scene to copy from.
    StandardQuestDB island = *StandardQuestDB::Island();
    while (island.questDefs.size() < 10) island.questDefs.push_back(island.questDefs.back());
    StandardQuestDB* db = StandardQuestDB::islandAsset.Provide(island);
    // The tokens are set to the exact minimum for scene index 9, and the assertion below confirms
    // that this is the highest scene unlocked before the wall is opened.
    CurrencySys::SetCurrencyLocal(CurrencyType::IslandQuestTokens, db->GetMinCurrencyForScene(9));
    ASSERT_EQ(db->GetHighestSceneUnlocked(CurrencySys::GetCurrency(CurrencyType::IslandQuestTokens)), 9);
    auto* wall = Open();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->createdList.size(), 8u);
    // The list ends at island_7, as its IDs count from 0.
    EXPECT_EQ(wall->createdList.back().badgeID, "island_7");
}

TEST_F(BadgeWallTest, TheStampBadgeCountsWholeUnitsOfTheCollectionsValue) {
    // Cents are divided down to whole units: 99 / 100 gives 0 and 250 / 100 gives 2.
    for (const auto& [cents, amount] : {std::pair{99, 0}, std::pair{250, 2}}) {
        SCOPED_TRACE(cents);
        SetStampValue(cents);
        auto* wall = Open();
        ASSERT_NE(wall, nullptr);
        auto* view = View(wall, "stamp_collection");
        if (amount == 0) {
            // A collection worth less than one unit gets no badge at all, not a badge with a zero.
            EXPECT_EQ(view, nullptr);
            continue;
        }
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->textAmount->text, "2");
        EXPECT_TRUE(view->amountHolder->activeSelf());
        // The stamp badge uses one whole background picture, so the surrounds of a composite badge
        // are switched off.
        EXPECT_EQ(view->wholeBackground->label, "Stamp Collector");
        EXPECT_FALSE(view->compositeSurrounds->activeSelf());
    }
}

TEST_F(BadgeWallTest, AStatisticWonOnceShowsNoNumberAndAFailedReadStillBuildsTheWall) {
    // The statistics are set on the server before the wall opens, because it reads them while it
    // builds.
    backend->SetStatistic(player, "daily_bingos__times_won", 1);
    backend->SetStatistic(player, "weekly_bingos__times_won", 3);
    auto* wall = Open();
    ASSERT_NE(wall, nullptr);
    auto* once = View(wall, "daily_bingos__times_won");
    auto* thrice = View(wall, "weekly_bingos__times_won");
    ASSERT_NE(once, nullptr);
    ASSERT_NE(thrice, nullptr);
    // A single win needs no number; the holder appears from a higher count on, here 3.
    EXPECT_FALSE(once->amountHolder->activeSelf());
    EXPECT_TRUE(thrice->amountHolder->activeSelf());
    EXPECT_EQ(thrice->textAmount->text, "3");
    EXPECT_EQ(once->wholeBackground->label, "Daily Champion");

    // The fault hits one statistics read only. The wall then leaves out the two statistic badges
    // and still shows the island badge, which comes from local state.
    backend->InjectFault("GetPlayerStatistics", Fault::Backend(svc::backend::ErrorCode::InternalServerError), 1);
    wall = Open();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(Ids(wall), (std::vector<std::string>{"island_0"}));
    EXPECT_EQ(wall->views.size(), 1u);
}

TEST_F(BadgeWallTest, EventBadgesTakeTheEventDesignsInTurnAndAnUnsafeIdFetchesNothing) {
    auto& saved = GameVars::saveState.badges.badgesList;
    saved = {SaveData_Badge{BadgeType::GameEvent, "beach", 2}, SaveData_Badge{BadgeType::GameEvent, "../../x", 1},
             SaveData_Badge{BadgeType::GameEvent, "snow", 1}};
    // Icon requests are held, not failed, so the views can be checked while their pictures are
    // still on the way.
    backend->InjectFault("GetContentDownloadUrl", Fault::Hold(), 10);
    auto* wall = Open();
    ASSERT_NE(wall, nullptr);
    ASSERT_GE(wall->views.size(), 3u);
    const auto& designs = wall->badgeDefs_GameEvents;
    ASSERT_EQ(designs.size(), 2u);
    // There are two designs for three events, so k % 2 gives 0, 1, 0 and the third badge repeats
    // the first design.
    for (size_t k = 0; k < 3; ++k) EXPECT_EQ(wall->views[k]->def.displayTitle, designs[k % 2].displayTitle) << k;
    EXPECT_EQ(wall->views[0]->textAmount->text, "2");
    EXPECT_FALSE(wall->views[0]->gameEventBadgeImage->enabled()) << "waits for the icon";
    EXPECT_EQ(backend->HeldCount("GetContentDownloadUrl"), 2) << "the icons of beach and snow, not of ../../x";
    // The badge with the odd ID is still on the wall with its title, but no request is sent for it
    // and its texture stays empty.
    EXPECT_EQ(wall->views[1]->gameEventBadgeImage->texture, "");
    backend->ClearFaults();
    // The held requests are let go so that none is still waiting when the test ends.
    backend->ReleaseHeld();
}

}  // namespace
