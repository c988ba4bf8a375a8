/*
 * Sets up a logged-in player in front of a small island quest and drives the map screen as a
 * player would. A test normally calls OpenAfterGame, then PlayThrough, and then reads the results
 * from the backend inventory or the marker file. Presses and story closings go through real
 * clicks, and the helpers run frames afterwards so that the screen can react.
 */
#include "tests/progression/QuestMapTestWorld.h"

#include "app/EconomyHooks.h"
#include "app/GameContent.h"
#include "foundation/scenes/MapAmbienceContent.h"
#include "foundation/state/GameVars.h"
#include "foundation/ui/UI_StandardButton.h"
#include "platform/engine/Scene.h"
#include "platform/io/Files.h"
#include "platform/services/backend/Client.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "progression/QuestNodeRewards.h"
#include "progression/UI_StorylinePopup.h"
#include "progression/scenes/QuestMapContent.h"
#include "tests/support/StandInScreen.h"

namespace {
constexpr const char* kStartScene = "scene_questmap_test_start";
}  // namespace

// Order matters: templates and scenes are registered before a screen is opened, and the small
// quest is provided before the map can ask for the shipped one. A fatal check that fails in here
// keeps the test body from running.
void QuestMapTestWorld::SetUp() {
    GameTestWorld::SetUp();
    GameVars::DoReset();
    tollymere::RegisterSharedTemplates();
    EconomyHooks::Install();
    MapAmbienceContent::RegisterTemplates();
    QuestMapContent::RegisterScenes();
    RegisterStandInScreen(SystemConsts::scene_prelevel_and_powerups, "PreLevelStandIn");
    RegisterStandInScreen(kStartScene, "StartStandIn");
    StandardQuestDB::islandAsset.Provide(TwoScenes());
    player = LogIn("quest-player");
    ASSERT_FALSE(player.empty());
    GlobalUIController::ResetState();
    ASSERT_TRUE(OpenScreen(kStartScene));
    // Gives the screen name a known start, so that PreLevelOpened can turn true only through a
    // later change of screen.
    GlobalUIController::screenName = kStartScene;
    RunSeconds(0.6f);  // its loading curtain lifts
}

StandardQuestDB QuestMapTestWorld::TwoScenes() {
    StandardQuestDB db;
    db.currencyType = CurrencyType::IslandQuestTokens;
    StandardQuestDef a, b;
    a.displayName = "Sandy Cove";
    b.displayName = "Palm Grove";
    a.perNodeInventoryItem = b.perNodeInventoryItem = kChest;
    for (int v : {100, 250, 400}) a.nodes.push_back({v});
    for (int v : {50, 120}) b.nodes.push_back({v});
    db.questDefs = {a, b};
    return db;
}

void QuestMapTestWorld::SetBalance(int balance) {
    CurrencySys::SetCurrencyLocal(CurrencyType::IslandQuestTokens, balance);
}

void QuestMapTestWorld::OpenAfterGame(int balance, int won) {
    // The balance already includes the win: balance 290 with 200 won plays from 90.
    SetBalance(balance);
    // Clearing has to come first, or it would wipe the two values set next.
    ScreenTransfer::Clear();
    ScreenTransfer::hasComeFromUI = true;
    ScreenTransfer::amtQuestCurrencyWon = won;
    GlobalUIController::StartScreen(SystemConsts::scene_island_quest, true);
    // The map screen can be there before its background scene, so both are awaited.
    RunUntil([this] { return Screen() && Screen()->backgroundScene; }, 300);
}

bool QuestMapTestWorld::CloseStory() {
    for (auto* popup : eng::FindObjectsOfType<UI_StorylinePopup>())
        if (!popup->hasBeenClosed && popup->buttonOK && popup->buttonOK->gameObject()->activeInHierarchy()) {
            // The click may destroy the popup within the next two frames. The Ref then tests as
            // empty where the raw pointer would dangle.
            eng::Ref<UI_StorylinePopup> shown(popup);
            eng::ui::Click(popup->buttonOK->gameObject());
            RunFrames(2);
            // A popup that ignored the click answers false, so PlayThrough does not count it and
            // tries again on its next pass.
            return !shown || shown->hasBeenClosed;
        }
    return false;
}

int QuestMapTestWorld::PlayThrough(int maxFrames) {
    int closed = 0;
    for (int i = 0; i < maxFrames; ++i) {
        // Looked up afresh on every pass, because the screen can go away while frames run.
        UI_IslandQuestMap* s = Screen();
        if (!s || !s->isDoingPlaybackSequence) break;
        RunFrames(1);
        if (CloseStory()) ++closed;
    }
    // Waits for the requests still under way, so that a count of chests taken afterwards does not
    // miss them.
    RunUntil([] { return svc::backend::Client::Default().InFlight() == 0; }, 120);
    RunFrames(2);
    return closed;
}

bool QuestMapTestWorld::Press(StandardButtonType type) {
    for (auto* b : eng::FindObjectsOfType<UI_StandardButton>())
        if (b->standardButtonType == type) {
            eng::GameObject* hit = eng::ui::Click(b->gameObject());
            RunFrames(1);
            // False means either that no button of this type was found or that the click hit
            // nothing.
            return hit != nullptr;
        }
    return false;
}

int QuestMapTestWorld::Chests() const {
    int n = 0;
    for (const auto& item : backend->Inventory(player))
        if (item.ItemId == kChest) n += item.RemainingUses ? *item.RemainingUses : 1;
    return n;
}

std::string QuestMapTestWorld::MarkerFileText() const {
    return eng::Files::ReadText(QuestNodeRewards::FilePath()).value_or("");
}
