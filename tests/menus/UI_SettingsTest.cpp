/*
 * Checks the settings overlay opened as a screen of its own, over an owner screen that hears it
 * close, and over the social hub in the full menu world. Sliders write to the save state as they
 * move, while toggles are stored when the overlay is destroyed; that moment also saves the file,
 * applies the frame rate and runs onDestroyedAction. A test of a toggle therefore has to close the
 * overlay before it looks at the result, and one that opens the overlay again first waits until
 * the old UI_Settings is gone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteDebugSetting.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "menus/UI_Settings.h"
#include "menus/scenes/SettingsOverlayContent.h"
#include "platform/engine/Engine.h"
#include "platform/io/DateTime.h"
#include "tests/support/GameRunState.h"
#include "economy/CurrencySys.h"
#include "foundation/core/ScreenTransfer.h"
#include "platform/engine/Log.h"
#include "tests/menus/MenusTestWorld.h"
#include <filesystem>

namespace {

// A screen that opens the overlay and hears it close.
class OwnerScreen : public UI_Screen_Base {
public:
    // Kept as a list, so a test can see both which overlay closed and how many times it was
    // reported.
    std::vector<std::string> popped;
    void OverlayPopped(std::string name) override { popped.push_back(name); }
};

class UI_SettingsTest : public GameTestWorld {
protected:
    void SetUp() override {
        GameTestWorld::SetUp();
        // This fixture builds on the plain game world, so it registers the overlay's scene itself
        // before a test opens it.
        SettingsOverlayContent::RegisterScene();
        ASSERT_FALSE(LogIn().empty());
    }
    UI_Settings* Settings() { return eng::FindObjectOfType<UI_Settings>(); }
    // A missing file gives an empty string, because the stream then has nothing to copy; a test
    // can thus read "not empty" as "saved".
    std::string SaveFileText() const {
        std::ifstream in(dataDir / "SaveGame" / "GameVars_1.txt", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

}  // namespace

TEST_F(UI_SettingsTest, TogglesActOnlyWhenTheOverlayCloses) {
    // Both settings are given before the overlay opens, because the toggles take their state from
    // the save state when they are built.
    GameVars::saveState.settings.autoDaub = false;
    GameVars::saveState.settings.fullFrameRate = true;
    ASSERT_TRUE(OpenScreen(UI_Settings::kSceneName));
    RunFrames(2);
    UI_Settings* settings = Settings();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->toggle_AutoDaub);
    EXPECT_FALSE(settings->toggle_AutoDaub->isOn());
    EXPECT_TRUE(settings->toggle_FrameRate->isOn());

    // One toggle is changed by a press and the other from code, and both have to wait for the
    // closing. Up to then the save state still has autoDaub off.
    ASSERT_TRUE(Click("SettingsOverlay/Tab0/Content/AutoDaub"));
    settings->toggle_FrameRate->SetIsOn(false);
    EXPECT_FALSE(GameVars::saveState.settings.autoDaub);  // not yet

    int closed = 0;
    settings->onDestroyedAction = [&closed] { ++closed; };
    eng::Destroy(settings->gameObject());
    RunFrames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(GameVars::saveState.settings.autoDaub);
    EXPECT_FALSE(GameVars::saveState.settings.fullFrameRate);
    // With fullFrameRate just stored as off, closing sets the target to 30; it is 60 in the next
    // test, where no toggle is touched.
    EXPECT_EQ(eng::Application::targetFrameRate, 30);
    EXPECT_NE(SaveFileText().find("\"autoDaub\":true"), std::string::npos);  // saved locally at closing
}

TEST_F(UI_SettingsTest, ClosingWithoutAnActionStillSaves) {
    ASSERT_TRUE(OpenScreen(UI_Settings::kSceneName));
    // No onDestroyedAction is set here, so closing has to cope with an empty one and still write
    // the file.
    eng::Destroy(Settings()->gameObject());
    RunFrames(1);
    EXPECT_FALSE(SaveFileText().empty());
    EXPECT_EQ(eng::Application::targetFrameRate, 60);
}

TEST_F(UI_SettingsTest, OpenedOverAScreenItRunsTheOwnersActionOnClose) {
    eng::SceneRegistry::Register("scene_settings_test_owner",
                                 [] { eng::GameObject::Create("Owner")->AddComponent<OwnerScreen>(); });
    ASSERT_TRUE(OpenScreen("scene_settings_test_owner"));
    auto* owner = eng::FindObjectOfType<OwnerScreen>();
    ASSERT_NE(owner, nullptr);
    owner->StartOverlay(UI_Settings::kSceneName);
    ASSERT_TRUE(RunUntil([&] { return Settings() != nullptr; }));
    int resumed = 0;
    Settings()->onDestroyedAction = [&resumed] { ++resumed; };
    RunFrames(2);
    GlobalUIController::PopOverlay();
    ASSERT_TRUE(RunUntil([&] { return Settings() == nullptr; }));
    RunFrames(2);
    EXPECT_EQ(resumed, 1);
    // The owner is looked up again instead of using the earlier pointer, so the test stops at the
    // assertion if closing the overlay took the owner with it.
    owner = eng::FindObjectOfType<OwnerScreen>();
    ASSERT_NE(owner, nullptr);
    // A list with exactly one name shows that the owner was told once, under the overlay's scene
    // name.
    EXPECT_EQ(owner->popped, std::vector<std::string>{UI_Settings::kSceneName});
}

namespace {

class SettingsOverlayTest : public MenusTestWorld {
protected:
    UI_Settings* Settings() { return eng::FindObjectOfType<UI_Settings>(); }
    void OpenSettings() {
        // An overlay is started by a screen, so a screen has to be open first; the social hub
        // serves as that owner.
        Open(SystemConsts::scene_social_hub);
        auto* owner = eng::FindObjectOfType<UI_Screen_Base>();
        ASSERT_NE(owner, nullptr);
        owner->StartOverlay(UI_Settings::kSceneName);
        ASSERT_TRUE(RunUntil([&] { return Settings() != nullptr; }));
        RunSeconds(0.6f);
    }
    // An unset reference counts as not shown, so false does not tell a hidden button from a
    // missing one.
    static bool Shown(const eng::Ref<Buttoner>& b) { return b && b->gameObject()->activeInHierarchy(); }
    void GrantDebugLevel(int level) {
        // A grant carries its expiry in binary form; one day ahead of the server time keeps it
        // valid throughout the test.
        GameVars::SetRemoteDebugSetting(
            RemoteDebugSetting{level, GameVars::GetServerDateTimeNow().AddDays(1).ToBinary()});
    }
};

TEST_F(SettingsOverlayTest, SlidersWriteTheSaveStateAtOnce) {
    OpenSettings();
    UI_Settings* s = Settings();
    struct Case {
        eng::Ref<eng::Slider> slider;
        float* field;
    };
    // This has to be a reference: the cases hold the addresses of its fields, and with a copy the
    // checks would not see what the sliders write.
    auto& saved = GameVars::saveState.settings;
    for (const Case& c :
         {Case{s->slider_music, &saved.musicVolume}, Case{s->slider_vo, &saved.voVolume},
          Case{s->slider_sfx, &saved.sfxVolume}, Case{s->slider_callSpeed, &saved.callSpeedLevel},
          Case{s->slider_vibration, &saved.vibrationLevel}, Case{s->slider_bingoAnimSpeed, &saved.bingoAnimSpeed}}) {
        ASSERT_TRUE(c.slider);
        c.slider->SetValue(0.25f);
        EXPECT_FLOAT_EQ(*c.field, 0.25f) << c.slider->gameObject()->name;
    }
    // Pressed through the hit test, as a player would, the slider takes the value under the press.
    ASSERT_TRUE(Click("SettingsOverlay/Tab0/Content/CallSpeed"));
    // The press lands in the middle of the slider, so the value is about 0.5, and the label shows
    // it as 50%.
    EXPECT_NEAR(saved.callSpeedLevel, 0.5f, 0.01f);
    EXPECT_EQ(FindObject("SettingsOverlay/Tab0/Content/CallSpeed/Label")->GetComponent<eng::Text>()->text,
              "Call Speed  50%")
        << "its name and value";
}

TEST_F(SettingsOverlayTest, TheQualitySliderAppliesTheResolutionAndRewritesItsText) {
    OpenSettings();
    UI_Settings* s = Settings();
    s->slider_quality->SetValue(0);
    EXPECT_FLOAT_EQ(GameVars::saveState.settings.qualityLevel, 0);
    // The scaled size keeps the screen's shape: 800 * 1920 / 1080 is 1422.2, shown as 1422. The
    // current size is read after the slider has moved, so the text has to be rewritten after the
    // new resolution is applied.
    const std::string expected =
        "real: 1080,1920  scaled: 800,1422 current: " + std::to_string(eng::Application::screenWidth) + "," +
        std::to_string(eng::Application::screenHeight);
    EXPECT_EQ(s->text_qualityInfo->text, expected);
    EXPECT_EQ(eng::Application::screenWidth, 400);
}

TEST_F(SettingsOverlayTest, TheSavedTabOpensItsOwnViewAndABadIndexIsClamped) {
    struct Case {
        int saved;
        int shown;
    };
    // Six views have the indexes 0 to 5, so 3 is kept, 99 becomes 5 and -4 becomes 0.
    for (const Case& c : {Case{3, 3}, Case{99, 5}, Case{-4, 0}}) {
        GameVars::saveState.menuState.tab_settings = c.saved;
        OpenSettings();
        UI_Settings* s = Settings();
        ASSERT_EQ(s->scrollRects.size(), 6u);
        // All six views are checked, because a second active view would be as wrong as the right
        // one being hidden.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(s->scrollRects[static_cast<size_t>(i)]->gameObject()->activeSelf(), i == c.shown)
                << "saved " << c.saved << " view " << i;
        eng::ScrollRect* view = s->scrollRects[static_cast<size_t>(c.shown)].Get();
        // When the top edges of the content and of its view meet, the view has not been scrolled
        // down.
        EXPECT_FLOAT_EQ(eng::AsRect(view->content->gameObject())->screenRect().yMax(),
                        eng::AsRect(view->gameObject())->screenRect().yMax())
            << "at its top";
        GlobalUIController::PopOverlay();
        // The old overlay has to be gone before the next round, or Settings() could find it and
        // the test would read the previous tab.
        ASSERT_TRUE(RunUntil([&] { return Settings() == nullptr; }));
        RunFrames(2);
    }
}

TEST_F(SettingsOverlayTest, TheDebugTabFollowsTheRemoteDebugLevel) {
    GameVars::SetRemoteDebugSetting(std::nullopt);
    OpenSettings();
    EXPECT_FALSE(Settings()->debugTabGO->activeSelf()) << "no RemoteDebug record";
    GlobalUIController::PopOverlay();
    ASSERT_TRUE(RunUntil([&] { return Settings() == nullptr; }));
    RunFrames(2);

    // A button shows when its own level is no higher than the granted one, so level 1 brings up
    // the buttons of levels 0 and 1 and leaves those of 2 and 3 hidden.
    GrantDebugLevel(1);
    // The debug view has to be the open tab, because Shown looks at the whole hierarchy and a
    // button in a closed view would count as hidden at any level.
    GameVars::saveState.menuState.tab_settings = 5;
    OpenSettings();
    UI_Settings* s = Settings();
    EXPECT_TRUE(s->debugTabGO->activeSelf());
    EXPECT_TRUE(Shown(s->buttoner_PollServer)) << "level 0";
    EXPECT_TRUE(Shown(s->buttoner_GetCurrency)) << "level 1";
    EXPECT_FALSE(Shown(s->buttoner_ResetStats)) << "level 2";
    EXPECT_FALSE(Shown(s->buttoner_ClearSave)) << "level 3";

    // An expired grant is dropped when the buttons are set again.
    GameVars::SetRemoteDebugSetting(RemoteDebugSetting{3, GameVars::GetServerDateTimeNow().AddDays(-1).ToBinary()});
    // The expired grant has the higher level 3, so the tab now disappears because of the date and
    // not because of the level.
    s->SetDebugButtons();
    EXPECT_FALSE(s->debugTabGO->activeSelf());
    EXPECT_FALSE(GameVars::GetRemoteDebugSetting().has_value());
}

TEST_F(SettingsOverlayTest, GetCurrencyAddsTheDebugAmountsOnTheServer) {
    OpenSettings();
    // Backend traffic from opening has to finish first, or a balance change from it could fall
    // between the two readings.
    Settle();
    struct Case {
        const char* code;
        int added;
    };
    const std::vector<Case> cases = {{"CO", 1000}, {"BT", 100}, {"FF", 100}, {"HR", 10}, {"PU", 100}};
    std::vector<int> before;
    for (const Case& c : cases) before.push_back(backend->Balance(player, c.code));
    Settings()->DEBUG_GetCurrencyPressed();
    Settle();
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(backend->Balance(player, cases[i].code), before[i] + cases[i].added) << cases[i].code;
    // The local balance is compared with the server's own figure, so a change made on one side
    // alone would fail here.
    EXPECT_EQ(CurrencySys::GetCurrency(CurrencyType::Coins), backend->Balance(player, "CO")) << "the mirror follows";
}

TEST_F(SettingsOverlayTest, InfoButtonsOpenTheirOverlaysAndTheProfileIsTheOwnOne) {
    struct Case {
        const char* button;
        const char* overlay;
    };
    for (const Case& c :
         {Case{"Stats", SystemConsts::scene_stats}, Case{"PlayerProfile", SystemConsts::scene_view_profile},
          Case{"Credits", SystemConsts::scene_credits}}) {
        // The buttons pressed below lie under Tab4, so that tab has to be the one shown for a
        // press to reach them.
        GameVars::saveState.menuState.tab_settings = 4;
        // Another player's id is planted, so the profile button has to clear it; an empty id
        // stands for the player's own profile.
        ScreenTransfer::viewProfilePlayerID = "someone-else";
        OpenSettings();
        ASSERT_TRUE(Click(std::string("SettingsOverlay/Tab4/Content/") + c.button + "/Button")) << c.button;
        ASSERT_TRUE(RunUntil([&] { return eng::SceneManager::GetSceneByName(c.overlay) != nullptr; })) << c.button;
        if (std::string(c.overlay) == SystemConsts::scene_view_profile) {
            EXPECT_TRUE(ScreenTransfer::viewProfilePlayerID.empty());
        }
        // Two overlays are stacked here. The first pop closes the one just opened, and after some
        // frames the second closes the settings.
        GlobalUIController::PopOverlay();
        RunFrames(30);
        GlobalUIController::PopOverlay();
        ASSERT_TRUE(RunUntil([&] { return Settings() == nullptr; }));
        RunFrames(2);
    }
}

TEST_F(SettingsOverlayTest, ClearCacheDeletesOnlyTheDataFoldersOwnCache) {
    namespace fs = std::filesystem;
    // Log counts are compared with an earlier reading, because the log may already hold such
    // lines.
    const int missing = eng::Log::Count("ClearCache: there is no");
    UI_Settings::ClearCachedDownloads();
    EXPECT_EQ(eng::Log::Count("ClearCache: there is no"), missing + 1) << "one line without a cache folder";

    const fs::path cache = dataDir / "CachedDownloads";
    // The name is built from the data folder's own and placed beside it, so nothing in this folder
    // belongs to the cache.
    const fs::path outside = dataDir.parent_path() / (dataDir.filename().string() + "-outside");
    fs::create_directories(cache / "Avatars");
    fs::create_directories(outside);
    std::ofstream(cache / "a.png") << "x";
    std::ofstream(cache / "Avatars" / "b.png") << "x";
    std::ofstream(outside / "keep.txt") << "keep";
    // The cache now holds a file, a folder with a file in it and a link that leads out of the data
    // folder.
    fs::create_directory_symlink(outside, cache / "link");
    const int deleting = eng::Log::Count("deleting ");
    UI_Settings::ClearCachedDownloads();
    EXPECT_FALSE(fs::exists(cache));
    EXPECT_TRUE(fs::exists(outside / "keep.txt")) << "a link is removed, not followed";
    // The two lines are for a.png and the link; the Avatars folder and the file inside it are
    // deleted without adding one.
    EXPECT_EQ(eng::Log::Count("deleting "), deleting + 2) << "the file and the link that lay directly in it";

    // The cache folder itself a link: only the link goes.
    fs::create_directory_symlink(outside, cache);
    UI_Settings::ClearCachedDownloads();
    // symlink_status looks at the link itself. A plain exists would follow it and miss a link
    // whose target is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(cache)));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    // This folder lies outside dataDir, so the test removes it itself.
    fs::remove_all(outside);
}

}  // namespace
