/*
 * Drives the ingot quest screen as a player would, against a local backend and a scripted ad
 * network. A test writes the saved quest state first, then Open brings up the screen, which reads
 * that state and picks the claim, main or wait display. Claims, swaps and play presses are then
 * checked in the saved state, on the panel and, for prizes, in the backend's inventory. Tests that
 * open the screen repeatedly go back to the start screen between rounds, so each round builds the
 * display from new state.
 */
#include "progression/UI_IngotQuestViewer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "backend/SystemConsts.h"
#include "bingo/BingoGameplaySettings.h"
#include "economy/AdController.h"
#include "economy/MaxSDKHandler.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/SaveData.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/services/LocalServices.h"
#include "platform/services/ads/LocalAdNetwork.h"
#include "platform/services/backend/Client.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "progression/IngotQuestSys.h"
#include "progression/UI_IngotClaimedPopup.h"
#include "progression/UI_StorylinePopup.h"
#include "progression/scenes/IngotQuestContent.h"
#include "tests/progression/ProgressionTestWorld.h"

namespace {

using Show = svc::ads::LocalAdNetwork::ShowOutcome;

constexpr const char* kStart = "scene_ingot_test_start";
constexpr const char* kPrize = "chest_small";
constexpr const char* kRewarded = "00000000000000c3";

// Five ingots a chest, a 60-minute pause every three, two locations and three patterns whose
// names sort naturally ("Corners 2" before "Corners 10"), on the shipped screen.
class IngotQuestScreenTest : public ProgressionTestWorld {
protected:
    void SetUp() override {
        ProgressionTestWorld::SetUp();
        IngotQuestDB db;
        db.amtForPrize = 5;
        db.maxTimeBetweenCollections = 60;
        db.numItemsBetweenTimeReset = 3;
        db.prizeItemDef = kPrize;
        db.ingotQuestSceneDefs = {{GameplayMode::CityQuest, 0}, {GameplayMode::AlbumQuest, 0}};
        // The order here is deliberately not the display order. A saved patternDefIndex counts in
        // this list, so 0 is "Corners 10" and 2 is "Letter X", while the rows on the screen are
        // sorted by name.
        db.bingoLinesPatterns = {IngotPattern("p_c10", "Corners 10", 10), IngotPattern("p_c2", "Corners 2", 2),
                                 IngotPattern("p_x", "Letter X", 9)};
        IngotQuestDB::Provide(db);
        GameVars::DoReset();
        GlobalUIController::ResetState();
        SetServerNow(kServerNow);
        svc::LocalServicesOptions options;
        options.dataFolder = dataDir;
        // The services share the fixture's backend, which lets Granted read the inventory directly
        // and lets tests inject faults into the same server the screen talks to.
        options.backend = backend;
        services = svc::InstallLocalServices(options);
        // The ad unit must carry the same id that the tests pass to ScriptLoad and ScriptShow, or
        // the scripted outcomes would not reach the ads the screen asks for.
        MaxSDKHandler::rewardedAdUnitId = kRewarded;
        tollymere::RegisterSharedTemplates();
        IngotQuestContent::RegisterScene();
        RegisterStandInScreens({kStart, SystemConsts::scene_prelevel_and_powerups});
        player = LogIn("ingot-player");
        ASSERT_FALSE(player.empty());
        ASSERT_TRUE(OpenScreen(kStart));
        GlobalUIController::screenName = kStart;
        Idle();
    }
    void Idle() { IdleScreens(); }
    // The screen as a player reaches it.
    UI_IngotQuest* Open() {
        ScreenTransfer::hasComeFromUI = true;
        GlobalUIController::StartScreen(SystemConsts::scene_ingot_quest, true);
        RunFrames(1);
        Idle();
        // Lets the opening settle after the screens are idle, so the panel can be read and its
        // buttons pressed.
        RunSeconds(0.6f);
        return Panel();
    }
    static UI_IngotQuestViewer* Screen() { return eng::FindObjectOfType<UI_IngotQuestViewer>(); }
    // Gives null while the screen is not open, so the tests assert on the result of Open before
    // they touch the panel.
    static UI_IngotQuest* Panel() { return Screen() ? Screen()->ingotQuestController.Get() : nullptr; }
    // Looks at the whole hierarchy, so an object that is active itself still counts as hidden when
    // the panel around it is off.
    static bool Shown(const eng::Ref<eng::GameObject>& go) { return go.Get() && go->activeInHierarchy(); }
    static bool Shown(const eng::Ref<Buttoner>& b) { return b.Get() && b->gameObject()->activeInHierarchy(); }
    static bool PlayShown() {
        Buttoner* play = Panel()->genericUI->GetButtoner(StandardButtonType::Continue_Normal, true);
        return play && play->gameObject()->activeInHierarchy();
    }
    static int ClaimPatternsShown() {
        int n = 0;
        for (auto& p : Panel()->claimPatterns) n += p->gameObject()->activeInHierarchy();
        return n;
    }
    // The panels are tested in a fixed order and the first one visible is reported, so if two were
    // on at once the claim panel would win over main, and main over wait.
    static std::string Display() {
        UI_IngotQuest* p = Panel();
        if (Shown(p->claimPanelGO)) return "claim";
        if (Shown(p->mainPanelGO)) return "main";
        if (Shown(p->waitPanelGO)) return "wait";
        return "none";
    }
    int Granted() {
        int n = 0;
        for (const auto& item : backend->Inventory(player))
            if (item.ItemId == kPrize) n += item.RemainingUses.value_or(1);
        return n;
    }
    // Creating the handler begins the ad setup; a rewarded ad is ready only some frames later,
    // hence the wait. The two extra frames let the screen react to it.
    void StartAds() {
        MaxSDKHandler::Inst();
        ASSERT_TRUE(RunUntil([] { return AdController::IsRewardAvailable(); }, 60));
        RunFrames(2);
    }
    // Returns a reference into the live saved state, so assigning through it changes what the
    // screen will read.
    static SaveState_IngotQuest& S() { return IngotQuestSys::SaveState(); }
    // A quest already drawn: the city with "Letter X".
    static void SetQuest() {
        S().sceneDefIndex = 0;
        S().patternDefIndex = 2;
    }
    std::string player;
    svc::LocalServices services;
};

}  // namespace

TEST_F(IngotQuestScreenTest, AFreshStateDrawsAQuestAndListsEveryPatternAtZeroInNaturalOrder) {
    // The scene is drawn first and the pattern second: 0.9 over two scenes gives index 1, and 0.0
    // over three patterns gives index 0.
    eng::Random::Script({0.9f, 0.0f});  // The Library, "Corners 10"
    UI_IngotQuest* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(S().sceneDefIndex, 1);
    EXPECT_EQ(S().patternDefIndex, 0);
    EXPECT_EQ(Display(), "main");
    EXPECT_TRUE(PlayShown());
    EXPECT_EQ(panel->questText->text, "Find the hidden 'Corners 10' ingot in 'The Library'");
    EXPECT_EQ(panel->sliderText->text, "Collected 0 / 5");
    EXPECT_FLOAT_EQ(panel->sliderA->value(), 0);
    EXPECT_EQ(panel->totalValueText->text, "Total Value 0");

    struct Row {
        std::string title, amount, value;
    };
    // Natural order compares the numbers inside the names, so 2 comes before 10, where a plain
    // text sort would put "Corners 10" first.
    const std::vector<Row> expected = {
        {"Corners 2", "x0", "value:2"}, {"Corners 10", "x0", "value:10"}, {"Letter X", "x0", "value:9"}};
    ASSERT_EQ(Screen()->uiItems.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        UI_IngotQuestViewerItem* row = Screen()->uiItems[i].Get();
        EXPECT_EQ(row->titleText->text, expected[i].title) << i;
        EXPECT_EQ(row->amtText->text, expected[i].amount) << i;
        EXPECT_EQ(row->valueText->text, expected[i].value) << i;
        EXPECT_FALSE(row->backgroundFoundGO->activeSelf()) << i;
    }
    EXPECT_EQ(S().collectedPatterns.size(), 3u) << "one zero entry per pattern";
    // The location picture arrives on a later frame and is shown.
    ASSERT_TRUE(RunUntil([panel] { return panel->locationRawImage->gameObject()->activeSelf(); }, 60));
    EXPECT_FALSE(panel->locationRawImage->texture.empty());
}

TEST_F(IngotQuestScreenTest, ClaimingTwoStartsThePauseGrantsOneChestAndShowsTheWait) {
    SetQuest();
    // Two claimed ingots take the chest count from 4 to 6; a chest costs 5, so one is granted and
    // 1 is carried over.
    S().currentNumWon = 4;
    // Claiming two takes this count from 1 to 3, the limit in the database, so the pause starts
    // and the count goes back to 0.
    S().numWinsBeforeReset = 1;
    S().numIngotsCollected = 2;
    UI_IngotQuest* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Display(), "claim");
    EXPECT_FALSE(PlayShown()) << "no game starts while ingots wait";
    EXPECT_FALSE(Shown(panel->buttonSwapQuest)) << "the swap lives in the main display";
    EXPECT_EQ(ClaimPatternsShown(), 2);
    EXPECT_EQ(panel->claimText->text, "Found Letter X x 2");

    ASSERT_TRUE(eng::ui::Click(panel->buttonClaim->gameObject()));
    RunFrames(1);
    auto* popup = eng::FindObjectOfType<UI_IngotClaimedPopup>();
    ASSERT_NE(popup, nullptr);
    // Copied now because the popup destroys itself, and the value is needed later to wait for
    // exactly that.
    const float shownFor = popup->timeToDisplay;
    EXPECT_EQ(IngotQuestSys::GetSavedPatternByID("p_x").amt, 2);
    EXPECT_EQ(S().numWinsBeforeReset, 0);
    EXPECT_NE(S().lastTime, 0) << "the pause started";
    EXPECT_EQ(S().currentNumWon, 1);
    EXPECT_EQ(S().numIngotsCollected, 0);
    EXPECT_EQ(Display(), "wait");
    EXPECT_FALSE(PlayShown());
    // The clock may tick over between the claim and this read, so a full hour or one second less
    // is accepted.
    EXPECT_TRUE(panel->waitText->text == "01:00:00" || panel->waitText->text == "00:59:59") << panel->waitText->text;
    // Two "Letter X" ingots at 9 each.
    EXPECT_EQ(panel->totalValueText->text, "Total Value 18");
    EXPECT_EQ(Screen()->uiItems[2]->amtText->text, "x2") << "every row refreshed";
    EXPECT_TRUE(Screen()->uiItems[2]->backgroundFoundGO->activeSelf());
    // Read back from disk rather than from memory, to show that the claim was written and not
    // merely applied.
    SaveState_GameVars saved;
    ASSERT_TRUE(SaveData::ReadSaveFileOver(saved));
    EXPECT_EQ(saved.ingotQuest.currentNumWon, 1) << "saved locally with the claim";

    ASSERT_TRUE(RunUntil([] { return eng::FindObjectOfType<UI_StorylinePopup>() != nullptr; }, 300));
    EXPECT_EQ(eng::FindObjectOfType<UI_StorylinePopup>()->textTitle->text, "Vault Chest!");
    RunSeconds(shownFor);
    EXPECT_EQ(eng::FindObjectOfType<UI_IngotClaimedPopup>(), nullptr) << "the claimed popup removed itself";
    // The grant and the statistic travel to the backend on their own, so both are read after no
    // request is in flight.
    RunUntil([] { return svc::backend::Client::Default().InFlight() == 0; }, 120);
    EXPECT_EQ(Granted(), 1);
    // The statistic rises by the value of the ingots claimed, not by their number.
    EXPECT_EQ(backend->Statistic(player, "pattern_quest_daily").value_or(0), 2 * 9);
}

TEST_F(IngotQuestScreenTest, AtMostFourClaimPatternsShowAndEveryIngotIsCredited) {
    struct Case {
        int found, shown;
    };
    // Four is the number of pictures the panel can show; with six found the pictures stop at four,
    // but the text and the credited amount still say six.
    for (const Case& c : {Case{1, 1}, Case{4, 4}, Case{6, 4}}) {
        SCOPED_TRACE(c.found);
        // The rounds share one world, so the amounts, chest count and any pause from the last
        // claim have to be cleared before the next.
        GameVars::DoReset();
        SetQuest();
        S().numIngotsCollected = c.found;
        UI_IngotQuest* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(ClaimPatternsShown(), c.shown);
        EXPECT_EQ(panel->claimText->text, "Found Letter X x " + std::to_string(c.found));
        panel->ClaimClicked();
        EXPECT_EQ(IngotQuestSys::GetSavedPatternByID("p_x").amt, c.found);
        RunSeconds(3);
        // Six ingots pass the five a chest costs, so that round can bring up a story popup, which
        // is closed before leaving the screen.
        if (auto* story = eng::FindObjectOfType<UI_StorylinePopup>()) eng::ui::Click(story->buttonOK->gameObject());
        GlobalUIController::StartScreen(kStart, false);
        Idle();
    }
}

TEST_F(IngotQuestScreenTest, APauseReadsItsTimeLeftAndTheMainDisplayReturnsByItself) {
    SetQuest();
    S().lastTime = kServerNow.AddSeconds(-(59 * 60 + 30)).ToBinary();
    // The screen takes about a second to open; the pause is set against the clock it opens on.
    UI_IngotQuest* panel = Open();
    ASSERT_NE(panel, nullptr);
    // 59 minutes and 30 seconds of the 60-minute pause are used up, which leaves 30 seconds.
    S().lastTime = GameVars::GetServerDateTimeNow().AddSeconds(-(59 * 60 + 30)).ToBinary();
    // The panel is already open, so it has to be refreshed to take up the changed start time.
    panel->Refresh();
    EXPECT_EQ(Display(), "wait");
    EXPECT_EQ(panel->waitText->text, "00:00:30");
    EXPECT_FALSE(PlayShown());
    // After 29 seconds about one second is left, so the wait still shows; another 1.5 seconds
    // carries the clock past the end. No refresh is called, which shows that the panel changes
    // over by itself.
    RunSeconds(29);
    EXPECT_EQ(Display(), "wait");
    RunSeconds(1.5f);
    EXPECT_EQ(Display(), "main");
    EXPECT_TRUE(PlayShown());
}

TEST_F(IngotQuestScreenTest, PlayStartsAnIngotGameFromTheMainDisplay) {
    SetQuest();
    // A left-over amount from an earlier game, there so that the zero at the end proves that
    // starting a game clears it.
    ScreenTransfer::amtQuestCurrencyWon = 7;
    UI_IngotQuest* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(PlayShown());
    ASSERT_TRUE(
        eng::ui::Click(panel->genericUI->GetButtoner(StandardButtonType::Continue_Normal, false)->gameObject()));
    RunFrames(2);
    Idle();
    EXPECT_EQ(GlobalUIController::screenName, SystemConsts::scene_prelevel_and_powerups);
    EXPECT_EQ(BingoGameplaySettings::mode, GameplayMode::IngotQuest);
    EXPECT_EQ(ScreenTransfer::amtQuestCurrencyWon, 0);
}

TEST_F(IngotQuestScreenTest, WithoutAReadyAdTheSwapIsHiddenAndLogsNoRewardAvailable) {
    // Scripted before the screen opens, so that the ad load is held and no reward becomes
    // available.
    services.ads->ScriptLoad(kRewarded, svc::ads::LocalAdNetwork::LoadOutcome::Hold());
    SetQuest();
    S().currentNumWon = 2;
    UI_IngotQuest* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(AdController::IsRewardAvailable());
    EXPECT_FALSE(Shown(panel->buttonSwapQuest));
    // Called directly because the button is hidden and cannot be clicked. The handler has its own
    // check, and the quest must come through unchanged.
    panel->SwapQuestClicked();
    EXPECT_TRUE(eng::Log::Contains("No reward Available"));
    EXPECT_EQ(S().patternDefIndex, 2);
    EXPECT_EQ(S().sceneDefIndex, 0);
}

TEST_F(IngotQuestScreenTest, ASwapDrawsANewQuestOnlyWhenTheAdsRewardArrivesInEitherOrder) {
    struct Case {
        const char* name;
        Show outcome;
        bool swapped;
    };
    const Case cases[] = {
        {"reward, then hidden", Show::Watched(), true},
        {"hidden, then reward", Show::WatchedRewardAfterHidden(), true},
        {"closed before the reward", Show::ClosedEarly(), false},
        {"display failed", Show::DisplayFailed(), false},
    };
    SetQuest();
    // Neither count is zero, so a swap that reset either of them would be noticed.
    S().currentNumWon = 3;
    S().numWinsBeforeReset = 2;
    UI_IngotQuest* panel = Open();
    ASSERT_NE(panel, nullptr);
    StartAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A swap in an earlier round may have changed the quest, so each round starts again from
        // the city with "Letter X".
        SetQuest();
        panel->Refresh();
        // Showing an ad uses it up, so each round waits for the next one to load before the swap
        // button can appear.
        ASSERT_TRUE(RunUntil([] { return AdController::IsRewardAvailable(); }, 120));
        RunFrames(1);
        ASSERT_TRUE(Shown(panel->buttonSwapQuest));
        services.ads->ScriptShow(kRewarded, c.outcome);
        RunSeconds(1);  // a button takes no press while its press animation plays
        // Cleared just before the click, so that the counts below cover this round alone.
        eng::Log::ClearRecent();
        ASSERT_TRUE(eng::ui::Click(panel->buttonSwapQuest->gameObject()));
        // A reward may arrive after the ad has been hidden, so the wait runs a second past the
        // grace period before deciding that none came.
        RunSeconds(MaxSDKHandler::kRewardGraceSeconds + 1);
        // Checks the log rather than the indexes, because a random draw may land on the same quest
        // again. Exactly one entry means that a reward is not acted on twice.
        EXPECT_EQ(eng::Log::Count("Create new quest"), c.swapped ? 1 : 0);
        EXPECT_EQ(eng::Log::Contains("reward received"), c.swapped);
        const BingoLineDef* pattern = IngotQuestSys::GetPatternDef();
        EXPECT_EQ(panel->questText->text, "Find the hidden '" + pattern->displayName + "' ingot in '" +
                                              IngotQuestSys::GetSceneDef()->GetName() + "'")
            << "the panel shows the quest it has";
        if (!c.swapped) {
            EXPECT_EQ(S().patternDefIndex, 2);
            EXPECT_EQ(S().sceneDefIndex, 0);
        }
        EXPECT_EQ(S().currentNumWon, 3);
        EXPECT_EQ(S().numWinsBeforeReset, 2);
        // Zero means that no pause is running: a swap must not start one.
        EXPECT_EQ(S().lastTime, 0);
    }
}

TEST_F(IngotQuestScreenTest, ASavedQuestOutsideTheListsIsDrawnAgainKeepingTheCounts) {
    struct Case {
        int scene, pattern;
    };
    // Valid scenes are 0 and 1 and valid patterns 0 to 2, so these are one past the end of each
    // list and a negative value for each. One bad index is enough for both to be drawn again.
    for (const Case& c : {Case{0, 3}, Case{2, 0}, Case{-1, 1}, Case{0, -7}}) {
        SCOPED_TRACE(std::to_string(c.scene) + "/" + std::to_string(c.pattern));
        GameVars::DoReset();
        S().sceneDefIndex = c.scene;
        S().patternDefIndex = c.pattern;
        S().numIngotsCollected = 2;
        S().currentNumWon = 3;
        eng::Log::ClearRecent();
        eng::Random::Script({0.0f, 0.9f});  // The City, "Letter X"
        UI_IngotQuest* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(eng::Log::Contains("is outside the lists; a new one is drawn"));
        EXPECT_EQ(S().sceneDefIndex, 0);
        EXPECT_EQ(S().patternDefIndex, 2);
        // The waiting ingots and the chest count belong to the player, not to the quest, so a new
        // draw leaves them alone. The claim text then names the newly drawn pattern.
        EXPECT_EQ(S().numIngotsCollected, 2);
        EXPECT_EQ(S().currentNumWon, 3);
        EXPECT_EQ(panel->claimText->text, "Found Letter X x 2");
        GlobalUIController::StartScreen(kStart, false);
        Idle();
    }
}

TEST_F(IngotQuestScreenTest, APauseStartThatIsNoDateReadsAsNoPause) {
    // Neither number can be turned into a date. Reading them as no pause keeps a damaged save from
    // locking the player in the wait display.
    for (const int64_t bad : {std::numeric_limits<int64_t>::max(), int64_t{0x3FFFFFFFFFFFFFFF}}) {
        SCOPED_TRACE(bad);
        GameVars::DoReset();
        SetQuest();
        S().lastTime = bad;
        EXPECT_TRUE(IngotQuestSys::TestIfWaitIsOver());
        EXPECT_EQ(IngotQuestSys::GetWaitText(), "zero");
        UI_IngotQuest* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Display(), "main");
        // Opening the screen also clears the bad value, so the state does not carry it further.
        EXPECT_EQ(S().lastTime, 0);
        GlobalUIController::StartScreen(kStart, false);
        Idle();
    }
}

TEST_F(IngotQuestScreenTest, APrizeChestWhoseGrantReplyIsLostIsGrantedOnceAndItsStoryStillShows) {
    SetQuest();
    // One ingot takes the count from 4 to exactly 5, which pays a chest and leaves 0.
    S().currentNumWon = 4;
    S().numIngotsCollected = 1;
    UI_IngotQuest* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The backend carries out the grant but its answer never arrives, so the caller has to try
    // again without the player receiving a second chest. The fault must be in place before the
    // claim sends its request.
    backend->InjectFault(SystemConsts::playfabcloudscript_GrantItems, svc::backend::Fault::ReplyLost());
    panel->ClaimClicked();
    // The long wait leaves room for the lost reply to be noticed and the request repeated.
    ASSERT_TRUE(RunUntil([] { return eng::FindObjectOfType<UI_StorylinePopup>() != nullptr; }, 1200));
    RunUntil([] { return svc::backend::Client::Default().InFlight() == 0; }, 300);
    EXPECT_EQ(Granted(), 1);
    EXPECT_EQ(S().currentNumWon, 0);
}
