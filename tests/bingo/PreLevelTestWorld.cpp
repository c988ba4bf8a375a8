/*
 * Prepares a logged-in player and a small set of scenes for tests of the screens before a game,
 * and offers the steps those tests are built from. SetUp registers templates, hooks and scenes
 * before it logs in and opens the start screen, since navigation needs them in place. The helpers
 * then open screens, click buttons and wait, advancing the engine frame by frame until loading or
 * server traffic has ended.
 */
#include "tests/bingo/PreLevelTestWorld.h"

#include "app/EconomyHooks.h"
#include "app/GameContent.h"
#include "bingo/scenes/PreLevelContent.h"
#include "economy/UI_Purchasing.h"
#include "economy/scenes/PurchasingContent.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/engine/Scene.h"
#include "platform/services/backend/Client.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "progression/UnlocksDB.h"

namespace {
// The screen the tests navigate from: navigation needs a screen with its loading curtain.
class StartStandIn : public UI_Screen_Base {
public:
    void Start() override { GenerateUILoader(); }
};
constexpr const char* kStartScene = "scene_prelevel_test_start";
}  // namespace

void PreLevelTestWorld::SetUp() {
    GameTestWorld::SetUp();
    GameVars::DoReset();
    ScreenTransfer::powerupTypesSelected = {PowerupType::ExtraBalls};  // stale: each exit replaces it
    tollymere::RegisterSharedTemplates();
    EconomyHooks::Install();
    PreLevelContent::RegisterScenes();
    PurchasingContent::RegisterScene();
    // Entering a game loads just an empty canvas, so a test can check the way out of a screen
    // without running the game itself.
    eng::SceneRegistry::Register(SystemConsts::scene_bingo_gameplay, [] {
        auto* root = eng::GameObject::Create("GameStandIn");
        root->AddComponent<eng::Canvas>();
    });
    eng::SceneRegistry::Register(kStartScene, [] {
        auto* root = eng::GameObject::Create("StartStandIn");
        root->AddComponent<eng::Canvas>();
        root->AddComponent<StartStandIn>();
    });
    player = LogIn("prelevel-player");
    ASSERT_FALSE(player.empty());
    Restart();
}

// Also usable in the middle of a test to return to a known screen. A failed ASSERT here leaves
// only this function; the caller carries on.
void PreLevelTestWorld::Restart() {
    GlobalUIController::ResetState();
    ASSERT_TRUE(OpenScreen(kStartScene));
    GlobalUIController::screenName = kStartScene;  // so that Back from a screen opened next returns here
    RunUntilIdle();
}

void PreLevelTestWorld::TearDown() { GameTestWorld::TearDown(); }

RemoteSettingsData2& PreLevelTestWorld::Tuning() { return PublishedTuning(); }

void PreLevelTestWorld::SetBetThresholds(std::vector<int> thresholds) {
    // Starts from a copy of the current database, or an empty one if there is none, so that the
    // other unlocks stay as they are.
    UnlocksDB db = UnlocksDB::Get() ? *UnlocksDB::Get() : UnlocksDB{};
    db.betLevelUnlocks = std::move(thresholds);
    UnlocksDB::Provide(std::move(db));
}

void PreLevelTestWorld::SetBalance(CurrencyType type, const std::string& code, int amount) {
    // The server and the local copy are set together; changing just one would leave the two
    // balances apart.
    backend->SetBalance(player, code, amount);
    CurrencySys::SetCurrencyLocal(type, amount);
}

void PreLevelTestWorld::RunUntilIdle() {
    // Reaching the limit is not reported here, so a screen that stays busy shows up in the
    // caller's next check.
    RunUntil([] { return GlobalUIController::canPressButton && !eng::SceneManager::IsLoading(); }, 120);
    RunFrames(2);
}

void PreLevelTestWorld::Open(const std::string& scene) {
    GlobalUIController::StartScreen(scene, true);
    // The idle condition may still hold from the previous screen; one frame lets the navigation
    // begin before it is tested.
    RunFrames(1);
    RunUntilIdle();
    RunSeconds(0.6f);  // the loading curtain lifts
}

bool PreLevelTestWorld::ClickButton(const std::string& objectName) {
    eng::GameObject* go = FindActive(objectName);
    eng::GameObject* hit = go ? eng::ui::Click(go) : nullptr;
    // A click counts only if it landed within the named button, so a button covered by something
    // else answers false. This is worked out before the next frame, which may destroy the objects.
    const bool reached = hit && hit->transform()->IsChildOf(go->transform());
    RunFrames(1);
    return reached;
}

eng::GameObject* PreLevelTestWorld::FindActive(const std::string& objectName) {
    // Looks at UI objects alone. If several share the name, the first one found is returned.
    for (auto* candidate : eng::FindObjectsOfType<eng::RectTransform>())
        if (candidate->gameObject()->name == objectName) return candidate->gameObject();
    return nullptr;
}

bool PreLevelTestWorld::PurchaseOverlayOpen(int tab) {
    // The overlay shows its opening tab once the store is ready (at most 1000 frames).
    // (its scroll positions are set in the same step).
    RunUntil(
        [] {
            auto* overlay = eng::FindObjectOfType<UI_Purchasing>();
            return overlay && !overlay->scrollPositions.empty();
        },
        1100);
    // The overlay is looked up again, because the wait may have ended at its limit without one.
    return eng::FindObjectOfType<UI_Purchasing>() && UI_Purchasing::CurrentTab() == tab;
}

void PreLevelTestWorld::Settle() {
    // Once no request is outstanding, one more frame gives the game a chance to act on the last
    // reply.
    RunUntil([] { return svc::backend::Client::Default().InFlight() == 0; }, 30);
    RunFrames(1);
}
