/*
 * Keeps a belt of floor segments with prize cards moving, launches coins onto it and pays out the
 * cards they win. The award coroutine starts before the screen is built, while Play is bound and
 * the floors are laid once the background load has ended. FixedUpdate drives the segments and
 * sends those that have passed the start back to the far end with new cards. A coin's hit arrives
 * at HitTarget, which in normal play awards the win at once and queues a copy for GiveAwardCR to
 * show. With doAutoPlay set, hits only feed the simulation's counters.
 */
#include "sidegames/CoinRollerController.h"

#include <numeric>

#include "foundation/core/KXRandom.h"
#include "foundation/core/KXUtils.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

int CoinRollerController::GetCost() const { return RemoteSettings::Settings().costs_megaroller; }

void CoinRollerController::InitSessionStats() {
    session_numcoins = 0;
    session_numWins = 0;
}

void CoinRollerController::AddPlaysToStats() {
    GameVars::saveState.stats.minigame_coinroller_numrolls += session_numcoins;
}

void CoinRollerController::AfterScreenBuild() {
    if (auto* s = tableSoundLoop.Get()) s->Play();
}

void CoinRollerController::BackgroundReady() {
    // The base version is named explicitly because this class's own BindButtons does nothing. The
    // base BackgroundReady comes last, so the loading panel hides only after the floors are laid.
    MinigameFrame::BindButtons();
    InitFloors();
    MinigameFrame::BackgroundReady();
}

void CoinRollerController::InitAwards() {
    popupQueue.clear();
    StartCoroutine(GiveAwardCR(eng::Ref<CoinRollerController>(this)));
}

void CoinRollerController::ShowButton(bool show) {
    if (auto* b = buttonPlay.Get()) b->gameObject()->SetActive(show);
}

// Static and holding only a Ref, so the loop ends once the controller is gone. The raw pointer
// must be fetched again after a wait, because the screen can be destroyed in the meantime.
eng::Routine CoinRollerController::GiveAwardCR(eng::Ref<CoinRollerController> self) {
    while (self.Get()) {
        for (int i = 0; i < 3; ++i) co_await eng::NextFrame();
        CoinRollerController* s = self.Get();
        if (!s || s->popupQueue.empty()) continue;
        // Copied, not referenced, since pop_front destroys the front entry.
        const LootBoxWinDef win = s->popupQueue.front();
        s->popupQueue.pop_front();
        s->ShowButton(false);
        s->StartWinPopup(win);
        co_await eng::WaitForSeconds(kPopupSeconds1);
        co_await eng::WaitForSeconds(kPopupSeconds2);
        // The button returns only when nothing is left to show: two queued wins keep it hidden for
        // about 5 seconds, 2.5 for each popup.
        if ((s = self.Get()) && s->popupQueue.empty()) s->ShowButton(true);
    }
}

void CoinRollerController::LaunchCoin() {
    ++session_numcoins;
    if (!coinPrefab) return;
    eng::GameObject* go = eng::Instantiate(coinPrefab);
    if (!go) return;
    eng::GameObject* launcher = coinLauncher.Get();
    const eng::Quaternion turn = launcher ? launcher->transform()->rotation() : eng::Quaternion::identity();
    if (launcher) go->transform()->SetPosition(launcher->transform()->position());
    go->transform()->SetRotation(turn);
    go->transform()->localScale = coinScale;
    auto* coin = go->GetComponent<CoinRollerCoin>();
    const float startZ = floorStartPos ? floorStartPos->position().z : 0;
    // The coin is removed 10 units past the floor's start on the player's side: with the start at
    // z 0, at z -10.
    if (coin) coin->InitFromController(this, startZ - 10);
    if (auto* s = launchCoinSound.Get()) s->Play();
    eng::Rigidbody* body = coin ? coin->rb.Get() : nullptr;
    if (!body) return;
    // The force is turned with the launcher, so rotating the launcher aims the shot.
    body->AddForce(turn * coinLaunchForce, eng::ForceMode::Impulse);
    body->AddTorque(
        {KXRandom::RandBetweenFloat(-maxRotVel, maxRotVel), KXRandom::RandBetweenFloat(-maxRotVel, maxRotVel),
         KXRandom::RandBetweenFloat(-maxRotVel, maxRotVel)},
        eng::ForceMode::Impulse);
}

void CoinRollerController::InitFloors() {
    floors.clear();
    if (!floorPrefab) return;
    const eng::Vector3 start = floorStartPos ? floorStartPos->position() : eng::Vector3{};
    for (int i = 0; i < numFloorSegments; ++i) {
        eng::GameObject* go = eng::Instantiate(floorPrefab);
        if (!go) continue;
        KXUtils::SetTransformParentAndReset(go->transform(), transform());
        // Segments lie end to end: with a length of 3 and four segments, they begin 0, 3, 6 and 9
        // units beyond the start.
        go->transform()->SetPosition(start + eng::Vector3{0, 0, floorLen * static_cast<float>(i)});
        auto* floor = go->GetComponent<CoinRollerRectFloor>();
        if (!floor) continue;
        InitFloorCards(floor);
        floors.emplace_back(floor);
    }
}

const std::vector<LootBoxItemDef>* CoinRollerController::TargetItems(size_t markers) const {
    const LootBoxTypeDef* table = rewardLootBox.Get();
    if (!table) return nullptr;
    // The address comparison tells whether Data() is something other than the built-in table. If
    // it is the built-in one already, a short list is returned as it is. The pointer refers to the
    // table's own items, so the caller must not keep it beyond the table's life.
    if (table->GetItems().size() < markers && &table->Data() != &table->inner) {
        eng::Log::Warning("Coin roller: the table '" + table->Data().id + "' has fewer prizes than a segment's " +
                          std::to_string(markers) + " markers; the built-in one serves");
        return &table->inner.items;
    }
    return &table->GetItems();
}

void CoinRollerController::InitFloorCards(CoinRollerRectFloor* floor) {
    if (!floor) return;
    const std::vector<LootBoxItemDef>* items = TargetItems(floor->markers.size());
    // winDefs describes only the segment dealt last; a hit reads its win from the card instead.
    winDefs.clear();
    if (!items) return;
    std::vector<int> order(items->size());
    std::iota(order.begin(), order.end(), 0);
    // Shuffling indices deals each item at most once per segment: if order begins 4, 0, the first
    // marker gets item 4 and the second item 0.
    KXUtils::ShuffleT_Fisher(order);
    for (size_t k = 0; k < floor->markers.size(); ++k) {
        eng::Transform* marker = floor->markers[k].Get();
        // A marker beyond the prizes stays bare (refused at load).
        if (!marker || k >= order.size()) continue;
        auto* holderGO = eng::GameObject::Create("Holder", marker);
        KXUtils::SetTransformParentAndReset(holderGO->transform(), marker, targetScale);
        holderGO->transform()->localPosition = {0, 0.25f, 0};
        if (!targetCardPrefab) continue;
        eng::GameObject* cardGO = eng::Instantiate(targetCardPrefab);
        if (!cardGO) continue;
        KXUtils::SetTransformParentAndReset(cardGO->transform(), holderGO->transform(), targetScale);
        const LootBoxWinDef win = (*items)[static_cast<size_t>(order[k])].CreateWinDef(0);
        winDefs.push_back(win);
        if (auto* card = cardGO->GetComponent<ConsumableAwardCard>()) {
            card->InitFromController(transform(), win, static_cast<int>(k));
            card->SetVisible();
        }
    }
}

void CoinRollerController::UpdateFloorCards(CoinRollerRectFloor* floor) {
    for (auto& ref : floor->markers) {
        eng::Transform* marker = ref.Get();
        if (!marker || marker->childCount() == 0) continue;
        // Relies on the holder made by InitFloorCards being the marker's first child, so markers
        // must not bring children of their own.
        eng::GameObject* old = marker->GetChild(0)->gameObject();
        // Off at once, so no coin wins the old target in the frame it still exists.
        old->SetActive(false);
        eng::Destroy(old);
    }
    InitFloorCards(floor);
}

void CoinRollerController::UpdateFloors() {
    const float startZ = floorStartPos ? floorStartPos->position().z : 0;
    for (auto& ref : floors) {
        CoinRollerRectFloor* floor = ref.Get();
        if (!floor) continue;
        // Despite its name, floorMoveForce is a velocity, set again on each physics step. At the
        // default 0.5 units per second, a segment of length 3 takes 6 seconds to pass.
        if (auto* body = floor->rb.Get()) body->SetVelocity(floorMoveForce);
        const eng::Vector3 at = floor->transform()->position();
        if (at.z > startZ - floorLen) continue;
        // The jump is relative, so any overshoot is kept and the spacing holds: with start 0,
        // length 3 and four segments, one at -3.01 goes to 8.99.
        floor->transform()->SetPosition(at + eng::Vector3{0, 0, floorLen * static_cast<float>(numFloorSegments)});
        UpdateFloorCards(floor);
    }
}

void CoinRollerController::FixedUpdate() { UpdateFloors(); }

void CoinRollerController::Update() {
    if (doAutoPlay) eng::Time::SetTimeScale(autoPlay_TimeScale);
    if (eng::Input::GetKeyDown(eng::KeyCode::A)) LaunchCoin();
    // This override replaces the base Update, so the background has to be placed from here.
    PlaceBackground();
}

void CoinRollerController::HitTarget(ConsumableAwardCard* card) {
    if (!doAutoPlay) {
        AddAward(card);
        return;
    }
    if (!card) return;
    ++numWins;
    const LootBoxWinDef& win = card->lootBoxWinDef;
    if (win.itemDef.IsInventoryItem()) chestsWon += win.winAmount;
    if (win.itemDef.IsCurrency() && win.itemDef.currencyType == CurrencyType::BingoTokens)
        bingoTokensWon += win.winAmount;
    if (win.itemDef.IsCurrency() && win.itemDef.currencyType == CurrencyType::Coins) coinsWon += win.winAmount;
    if (numGames == 0) return;
    // For example, 200 coins won over 50 games are 4 per game, and at a cost of 2 tokens 2 per
    // token. The early returns keep zero games or a zero cost from being divided by.
    const float games = static_cast<float>(numGames);
    coinsPerGame = static_cast<float>(coinsWon) / games;
    bingoTokensPerGame = static_cast<float>(bingoTokensWon) / games;
    chestsPerGame = static_cast<float>(chestsWon) / games;
    winsPerGame = static_cast<float>(numWins) / games;
    const int cost = GetCost();
    if (cost == 0) return;
    coinsPerToken = coinsPerGame / static_cast<float>(cost);
    bingoTokensPerToken = bingoTokensPerGame / static_cast<float>(cost);
    chestsPerToken = chestsPerGame / static_cast<float>(cost);
    winsPerToken = winsPerGame / static_cast<float>(cost);
}

eng::Routine CoinRollerController::AutoPlayCR() {
    tokensSpent = coinsWon = bingoTokensWon = chestsWon = numGames = numWins = launchCount = 0;
    autoPlay_KeepLaunching = true;
    while (autoPlay_KeepLaunching) {
        // With the default of 10, a launch happens on every tenth pass of the loop, one pass per
        // frame.
        if (++launchCount >= autoPlay_numUpdatePerLaunch) {
            for (int i = 0; i < autoPlay_numLaunchPerUpdate; ++i) {
                LaunchCoin();
                tokensSpent += GetCost();
                ++numGames;
            }
            launchCount = 0;
        }
        co_await eng::NextFrame();
    }
}

void CoinRollerController::AddAward(ConsumableAwardCard* card) {
    if (!card) return;
    ++session_numWins;
    // Awarded before the popup is queued, so leaving the screen early loses only the display, not
    // the prize.
    card->lootBoxWinDef.AwardItem();
    _lootBoxItemRewardCollection.Add(card->lootBoxWinDef.GetRewardResult());
    // A clone is queued because the card may be destroyed with its segment's old targets before
    // the popup's turn comes.
    popupQueue.push_back(card->lootBoxWinDef.Clone());
}
