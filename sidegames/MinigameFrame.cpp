/*
 * Carries a minigame screen from login to teardown, with virtual hooks where the single games add
 * their own steps. After login, StartPostPlayfab builds the interface and resets the session, and
 * StartCR then binds the buttons, loads the background and calls BackgroundReady. A press of Play
 * asks the server to spend the cost, and PlayPaid runs only when that succeeds. Login and spending
 * answers can arrive after the screen is gone, so their callbacks hold a Ref and check it first.
 */
#include "sidegames/MinigameFrame.h"

#include <cmath>

#include "economy/AdController.h"
#include "economy/CurrencySys.h"
#include "foundation/core/KXUtils.h"
#include "foundation/state/GameVars.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "sidegames/UI_Minigame_GenericWinPopup.h"

void MinigameFrame::Start() {
    eng::Ref<MinigameFrame> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

std::string MinigameFrame::PlayLabel(int cost) { return std::to_string(cost) + " PLAY"; }

eng::Quaternion MinigameFrame::LookRotation(eng::Vector3 from, eng::Vector3 at) {
    const eng::Vector3 d = at - from;
    const float len = d.magnitude();
    // Points this close give no direction, and the division by len below needs a length above
    // zero.
    if (len <= 0.00001f) return eng::Quaternion::identity();
    const float yaw = std::atan2(d.x, d.z) * eng::Mathf::Rad2Deg;
    // The sign makes upward negative: a target straight above gives a pitch of -90, while one
    // along +x gives yaw 90 and pitch 0.
    const float pitch = -std::asin(d.y / len) * eng::Mathf::Rad2Deg;
    return eng::Quaternion::Euler(pitch, yaw, 0);
}

void MinigameFrame::StartPostPlayfab() {
    BeforeScreenBuild();
    GenerateUILoader();
    if (auto* ui = genericUI.Get()) ui->InitFromController();
    _lootBoxItemRewardCollection = {};
    InitSessionStats();
    // Set only after the rewards and counters are reset, because OnDestroy takes it as leave to
    // report and save them.
    built_ = true;
    StartCoroutine(StartCR());
    if (auto* t = buttonText.Get()) t->text = PlayLabel(GetCost());
    AdController::ShowBanner(false, true);
    AfterScreenBuild();
}

void MinigameFrame::BindButtons() {
    eng::Ref<MinigameFrame> self(this);
    if (auto* b = buttonPlay.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->PlayPressed();
        };
}

void MinigameFrame::BackgroundReady() {
    if (auto* ui = genericUI.Get()) ui->ShowLoadingPanel(false);
}

eng::Routine MinigameFrame::StartCR() {
    if (auto* ui = genericUI.Get()) ui->ShowLoadingPanel(true);
    // Bound before the load, so Play does not depend on the backdrop. A game that needs its table
    // first overrides BindButtons and binds in BackgroundReady.
    BindButtons();
    co_await LoadBackgroundScene(kBackgroundScene);
    BackgroundReady();
}

eng::Routine MinigameFrame::LoadBackgroundScene(std::string sceneName) {
    eng::AsyncOp op = eng::SceneManager::LoadSceneAsync(sceneName, eng::LoadSceneMode::Additive);
    while (!op->isDone()) co_await eng::NextFrame();
    eng::Scene* loaded = eng::SceneManager::GetSceneByName(sceneName);
    if (op->failed() || !loaded) {
        // The game plays without its backdrop rather than not at all.
        eng::Log::Error("Background scene '" + sceneName + "' could not be loaded; the game shows without it");
        // Returning here still lets StartCR go on to BackgroundReady, so the loading panel is
        // hidden after a failed load too.
        co_return;
    }
    eng::SceneManager::SetActiveScene(loaded);
    co_await eng::EndOfFrame();
    BackgroundScene* root = nullptr;
    // root is assigned anew for each object, so it ends null when none of them holds a
    // BackgroundScene.
    for (auto* go : loaded->GetRootGameObjects())
        if ((root = go->GetComponentInChildren<BackgroundScene>())) break;
    backgroundScene = root;
    if (root) root->RemoveAllCameras();
}

void MinigameFrame::Update() { PlaceBackground(); }

void MinigameFrame::PlaceBackground() {
    BackgroundScene* bg = backgroundScene.Get();
    if (!bg) return;
    // Written again on each call, so changes to the scale, position or turn fields take effect
    // while the game runs.
    bg->transform()->localScale = {backgroundSceneScale, backgroundSceneScale, backgroundSceneScale};
    bg->transform()->SetPosition(backgroundScenePos);
    bg->transform()->SetRotation(eng::Quaternion::Euler(0, backgroundSceneYRot, 0));
}

void MinigameFrame::PlayPressed() {
    if (!canPressButton) return;
    // Locked until the server answers, so a second press cannot spend twice for one play.
    canPressButton = false;
    eng::Ref<MinigameFrame> self(this);
    // The server holds the balance: nothing is debited here, the answer sets the mirror.
    CurrencySys::TrySpendCurrencyServer(CurrencyType::FunFairTokens, GetCost(),
                                        [self](const TrySpendCurrencyServerResult& result) {
                                            MinigameFrame* s = self.Get();
                                            if (!s) return;
                                            if (result.error.empty()) s->PlayPaid();
                                            // Unlocked after a refusal as well, so the player can
                                            // try again; on success PlayPaid has already run by
                                            // then.
                                            s->canPressButton = true;
                                        });
}

void MinigameFrame::StartWinPopup(const LootBoxWinDef& winDef) {
    UI_Minigame_GenericWinPopup::Create(winPopupPrefab, popupHolder.Get(), winDef);
}

PlayFabCustomEvent_minigame_session_complete MinigameFrame::LevelOverEvent() const {
    return {ModeText(), SessionPlays(), SessionWins(), 0, static_cast<int>(_lootBoxItemRewardCollection.items.size())};
}

void MinigameFrame::SendLevelOverEvent() { LevelOverEvent().Send(); }

void MinigameFrame::OnDestroy() {
    // A screen left before it was built has nothing to report or save.
    if (!built_) return;
    AdController::ShowBanner(false, false);
    // The hooks are called from OnDestroy rather than from a destructor, where virtual calls would
    // no longer reach the derived game.
    SendLevelOverEvent();
    // The plays must be added before the save below, or this session's count would be absent from
    // it.
    AddPlaysToStats();
    GameVars::LocalThenRemoteSave(nullptr);
}
