/*
 * Builds the fun-fair hub once login is done and leads from its buttons into the games. Start
 * waits for the login, then StartPostPlayfabCR binds the buttons, writes the prices and starts the
 * entrance animations. A press goes through GoToOrShowStoryline, which gets the game's first-time
 * story and the action that opens its scene.
 */
#include "sidegames/UI_FunfairHubController.h"

#include <string>

#include "backend/SystemConsts.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/UI_GenericSetup.h"

void UI_FunfairHubController::Start() {
    // The login may finish after the hub is closed, so the callback holds it weakly and then does
    // nothing.
    eng::Ref<UI_FunfairHubController> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void UI_FunfairHubController::StartPostPlayfab() { StartCoroutine(StartPostPlayfabCR()); }

std::string UI_FunfairHubController::PriceLine(int cost) { return std::to_string(cost) + " Per Game"; }

eng::Routine UI_FunfairHubController::StartPostPlayfabCR() {
    GenerateUILoader();
    co_await eng::EndOfFrame();
    eng::Ref<UI_FunfairHubController> self(this);
    // Binds a button that exists to one of the hub's methods; the callback looks the hub up again
    // at the press.
    auto bind = [self](eng::Ref<Buttoner>& button, void (UI_FunfairHubController::*action)()) {
        if (auto* b = button.Get())
            b->clickedCallback = [self, action] {
                if (auto* s = self.Get()) (s->*action)();
            };
    };
    bind(buttonSuperDrop, &UI_FunfairHubController::SuperDropQuestPressed);
    bind(buttonCoinRoller, &UI_FunfairHubController::CoinRollerPressed);
    bind(buttonBalloonCannon, &UI_FunfairHubController::BalloonCannonPressed);
    // The costs as they are now; a later change shows the next time the hub is built.
    const RemoteSettingsData2& settings = RemoteSettings::Settings();
    // A cost of 250 reads "250 Per Game".
    if (auto* t = textSuperDrop.Get()) t->text = PriceLine(settings.costs_superdrop);
    if (auto* t = textCoinRoller.Get()) t->text = PriceLine(settings.costs_megaroller);
    if (auto* t = textBalloonCannon.Get()) t->text = PriceLine(settings.costs_balloon_cannon);
    CoroutineManager::Inst()->StartCoroutine(testCR(animers, waitBetweenButtonsAppearing));
}

// The list is taken by value, so it lives in the coroutine and not in the hub. The first pass puts
// the animations in their starting pose, so that none shows its end state while it waits for its
// turn. With three entries and a wait of 0.15, they play at about 0.15, 0.30 and 0.45 seconds.
eng::Routine UI_FunfairHubController::testCR(std::vector<eng::Ref<KXAnim::Animer>> animers, float wait) {
    for (auto& ref : animers)
        if (auto* a = ref.Get()) {
            a->InitAll();
            a->EvaluateAtStart();
        }
    co_await eng::WaitForSeconds(wait);
    for (auto& ref : animers) {
        // The hub may have been left meanwhile: its animations are gone with it.
        auto* a = ref.Get();
        // An empty entry ends the whole sequence, so entries after it are not played.
        if (!a) co_return;
        a->PlayAnimer();
        co_await eng::WaitForSeconds(wait);
    }
}

namespace {
void OpenGame(const char* scene) {
    // Cleared before the scene starts, so that it doesn't read values left by an earlier screen.
    ScreenTransfer::Clear();
    GlobalUIController::StartScreen(scene, true);
}
}  // namespace

void UI_FunfairHubController::SuperDropQuestPressed() {
    // The action captures nothing from the hub, so it can run however long the story popup takes.
    GoToOrShowStoryline(storyline_SuperDrop_FirstTime.Get(), [] { OpenGame(SystemConsts::scene_minigame_superdrop); });
}

void UI_FunfairHubController::CoinRollerPressed() {
    GoToOrShowStoryline(storyline_CoinRoller_FirstTime.Get(),
                        [] { OpenGame(SystemConsts::scene_minigame_mega_roller); });
}

void UI_FunfairHubController::BalloonCannonPressed() {
    GoToOrShowStoryline(storyline_BalloonCannon_FirstTime.Get(),
                        [] { OpenGame(SystemConsts::scene_minigame_balloon_cannon); });
}

// Adds the hub's own UI to the call; the base class takes over the story and the action.
void UI_FunfairHubController::GoToOrShowStoryline(const StorylineNode* node, std::function<void()> goToAction) {
    UI_HubScreen_Base::GoToOrShowStoryline(genericUI.Get(), node, std::move(goToAction));
}
