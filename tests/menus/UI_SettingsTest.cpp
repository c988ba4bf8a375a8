#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "foundation/state/GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "menus/UI_Settings.h"
#include "menus/scenes/SettingsOverlayContent.h"
#include "platform/engine/Engine.h"
#include "tests/support/GameRunState.h"

namespace {

// A screen that opens the overlay and hears it close.
class OwnerScreen : public UI_Screen_Base {
public:
    std::vector<std::string> popped;
    void OverlayPopped(std::string name) override { popped.push_back(name); }
};

class UI_SettingsTest : public GameTestWorld {
protected:
    void SetUp() override {
        GameTestWorld::SetUp();
        SettingsOverlayContent::RegisterScene();
        ASSERT_FALSE(LogIn().empty());
    }
    UI_Settings* Settings() { return eng::FindObjectOfType<UI_Settings>(); }
    std::string SaveFileText() const {
        std::ifstream in(dataDir / "SaveGame" / "GameVars_1.txt", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

}  // namespace

TEST_F(UI_SettingsTest, TogglesActOnlyWhenTheOverlayCloses) {
    GameVars::saveState.settings.autoDaub = false;
    GameVars::saveState.settings.fullFrameRate = true;
    ASSERT_TRUE(OpenScreen(UI_Settings::kSceneName));
    RunFrames(2);
    UI_Settings* settings = Settings();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->toggle_AutoDaub);
    EXPECT_FALSE(settings->toggle_AutoDaub->isOn());
    EXPECT_TRUE(settings->toggle_FrameRate->isOn());

    ASSERT_TRUE(Click("SettingsOverlay/AutoDaub"));
    settings->toggle_FrameRate->SetIsOn(false);
    EXPECT_FALSE(GameVars::saveState.settings.autoDaub);  // not yet

    int closed = 0;
    settings->onDestroyedAction = [&closed] { ++closed; };
    eng::Destroy(settings->gameObject());
    RunFrames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(GameVars::saveState.settings.autoDaub);
    EXPECT_FALSE(GameVars::saveState.settings.fullFrameRate);
    EXPECT_EQ(eng::Application::targetFrameRate, 30);
    EXPECT_NE(SaveFileText().find("\"autoDaub\":true"), std::string::npos);  // saved locally at closing
}

TEST_F(UI_SettingsTest, ClosingWithoutAnActionStillSaves) {
    ASSERT_TRUE(OpenScreen(UI_Settings::kSceneName));
    eng::Destroy(Settings()->gameObject());
    RunFrames(1);
    EXPECT_FALSE(SaveFileText().empty());
    EXPECT_EQ(eng::Application::targetFrameRate, 60);
}

TEST_F(UI_SettingsTest, OpenedOverAScreenItRunsTheOwnersActionOnClose) {
    eng::SceneRegistry::Register("scene_settings_test_owner", [] {
        eng::GameObject::Create("Owner")->AddComponent<OwnerScreen>();
    });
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
    owner = eng::FindObjectOfType<OwnerScreen>();
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->popped, std::vector<std::string>{UI_Settings::kSceneName});
}
