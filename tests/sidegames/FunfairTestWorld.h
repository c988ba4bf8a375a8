#pragma once
#include <string>

#include "backend/SystemConsts.h"
#include "economy/CurrencySys.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/ui/GlobalUIController.h"
#include "sidegames/scenes/FunfairContent.h"
#include "tests/economy/StoreTestWorld.h"

// A logged-in player with the store ready to list, the fun fair's screens registered, and helpers
// to open them and to read the fun-fair tokens on both sides.
class FunfairTestWorld : public StoreTestWorld {
protected:
    void SetUp() override {
        StoreTestWorld::SetUp();
        FunfairContent::RegisterScenes();
        backend->SetBalance(player, "FF", 10);
        CurrencySys::SetCurrencyLocal(CurrencyType::FunFairTokens, 10);
    }
    void TearDown() override {
        ScreenTransfer::Clear();
        StoreTestWorld::TearDown();
    }
    // Opens the screen as navigation does and runs until its curtain has lifted.
    void Open(const std::string& scene) {
        ASSERT_TRUE(OpenScreen(scene));
        GlobalUIController::screenName = scene;
        RunSeconds(1);
    }
    int ServerTokens() { return backend->Balance(player, "FF"); }
    static eng::GameObject* Active(const std::string& name) {
        for (auto* rect : eng::FindObjectsOfType<eng::RectTransform>())
            if (rect->gameObject()->name == name) return rect->gameObject();
        return nullptr;
    }
    // Presses the first active object of that name through the hit test.
    bool Press(const std::string& name) {
        eng::GameObject* go = Active(name);
        eng::GameObject* hit = go ? eng::ui::Click(go) : nullptr;
        return hit && hit->transform()->IsChildOf(go->transform());
    }
};

#include "sidegames/BalloonCannonController.h"

// The balloon cannon's screen open and built.
class BalloonCannonWorld : public FunfairTestWorld {
protected:
    void SetUp() override {
        FunfairTestWorld::SetUp();
        ASSERT_TRUE(OpenScreen(SystemConsts::scene_minigame_balloon_cannon));
        RunUntil([] { return Cannon() && Cannon()->backgroundScene; }, 120);
        RunSeconds(0.5f);
        ASSERT_NE(Cannon(), nullptr);
    }
    static BalloonCannonController* Cannon() { return eng::FindObjectOfType<BalloonCannonController>(); }
    static std::vector<BalloonCannon_Balloon*> Balloons() { return eng::FindObjectsOfType<BalloonCannon_Balloon>(); }
    // Presses Play and runs until the server's answer has come back.
    void PayAPlay() {
        Press("Play");
        Settle();
        RunFrames(2);
    }
};
