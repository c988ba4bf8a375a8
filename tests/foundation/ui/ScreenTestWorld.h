#pragma once
#include <string>
#include <vector>

#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Overlay_Base.h"
#include "tests/support/TestWorld.h"

// A stand-in screen controller as the game's screens are written: it logs in, then builds its
// curtain and its generic furniture.
class TestScreen : public UI_Screen_Base {
public:
    eng::Ref<UI_GenericSetup> genericUI;
    int builds = 0;
    std::vector<std::string> overlaysPopped;

    void Start() override {
        LoginStart([this] { StartPostPlayfab(); });
    }
    void StartPostPlayfab() {
        GenerateUILoader();
        if (auto* g = genericUI.Get()) g->InitFromController();
        ++builds;
    }
    void OverlayPopped(std::string name) override { overlaysPopped.push_back(name); }
};

class TestOverlay : public UI_Overlay_Base {
public:
    eng::Ref<UI_GenericSetup> genericUI;
    int inits = 0;

    void Start() override {
        LoginStart([this] {
            GenerateOverlayLoader();
            if (auto* g = genericUI.Get()) g->InitFromController();
        });
    }
    void InitOverlay() override { ++inits; }
};

// The furniture of a stand-in screen.
struct StandInFurniture {
    std::vector<StandardButtonType> top{StandardButtonType::Back, StandardButtonType::Home};
    std::vector<StandardButtonType> bottom;
    UI_PrefabButtonListLayout topLayout = UI_PrefabButtonListLayout::LeftToRight;
    bool usePopupContainer = true;
    bool useInternetDebugger = true;
};

// A fresh engine with the generic templates, the navigator at its start and every seam unset.
class ScreenTestWorld : public TestWorld {
protected:
    void SetUp() override;
    void TearDown() override;

    // A screen scene: root "Screen" (a canvas) with a TestScreen and its UI_GenericSetup.
    static void RegisterStandInScreen(const std::string& name, StandInFurniture furniture = {});
    // An overlay scene: root "Overlay" (a canvas drawn over the screen) with a TestOverlay whose
    // top bar holds a CloseOverlay button.
    static void RegisterStandInOverlay(const std::string& name);
    // Loads the first screen directly (as start-up does) and lets it build.
    void OpenFirstScreen(const std::string& name);
    // StartScreen, then frames until the navigator takes requests again.
    void Navigate(const std::string& name, bool push);
    void RunUntilIdle(int maxFrames = 120);

    // A setup on a plain full-screen canvas "Screen" (no scene, no controller), built at once.
    static UI_GenericSetup* MakeSetup(const std::vector<StandardButtonType>& top = {},
                                      UI_PrefabButtonListLayout layout = UI_PrefabButtonListLayout::LeftToRight,
                                      bool container = true);

    static TestScreen* Screen();
    static TestOverlay* Overlay();
    static std::vector<std::string> Stack() { return GlobalUIController::screenStack; }
};
