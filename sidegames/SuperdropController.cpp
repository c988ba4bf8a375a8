/*
 * Runs a pin-drop game in which a token falls into one of several slots, each holding a prize.
 * ResetGame deals the prizes and waits in PrePlay, MoneySpent drops the token, and BallInSlot pays
 * the prize and starts GiveAwardCR, which shows it and resets the board. Slots and winDefs share
 * one index throughout. Autoplay drops tokens on a timer instead and only tallies their landings
 * into averages per token spent.
 */
#include "sidegames/SuperdropController.h"

#include "bingo/TotalAutoPlayResult.h"
#include "economy/InventoryItemDef.h"
#include "economy/CurrencySys.h"
#include "economy/LootBoxTypeDef.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/KXRandom.h"
#include "foundation/core/KXUtils.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

int SuperdropController::GetCost() const { return RemoteSettings::Settings().costs_superdrop; }

void SuperdropController::InitSessionStats() {
    session_numGamesPlayed = 0;
    session_numWins = 0;
}

void SuperdropController::AddPlaysToStats() {
    // Doesn't clear the session count, so a second call without InitSessionStats in between adds
    // the same games again.
    GameVars::saveState.stats.minigame_superdrop_numgames += session_numGamesPlayed;
}

void SuperdropController::UpdateStats() { GameVars::saveState.stats.minigame_superdrop_numgames += 1; }

void SuperdropController::BackgroundReady() {
    // The board is dealt before the base class carries on.
    ResetGame();
    MinigameFrame::BackgroundReady();
}

bool SuperdropController::TableFillsSlots(const LootBoxTypeDefInner& table, size_t numSlots) {
    // An equal count is enough: seven items serve seven slots, six don't.
    return table.items.size() >= numSlots;
}

// Hands out a pointer into the table rather than a copy, or null without a table; CreateWinDefs
// then leaves winDefs empty and InitSlots closes the slots.
const std::vector<LootBoxItemDef>* SuperdropController::DealItems() const {
    const LootBoxTypeDef* table = rewardLootBox.Get();
    if (!table) return nullptr;
    if (!TableFillsSlots(table->Data(), slots.size())) {
        eng::Log::Warning("Pin drop: the table '" + table->Data().id + "' has fewer prizes than the " +
                          std::to_string(slots.size()) + " slots; the built-in one serves");
        return &table->inner.items;
    }
    return &table->GetItems();
}

void SuperdropController::CreateWinDefs() {
    // Each item gives a win without a chance roll, so entry i is the table's item i and belongs to
    // slot i.
    winDefs.clear();
    if (const auto* items = DealItems())
        for (const LootBoxItemDef& item : *items) winDefs.push_back(item.CreateWinDef(0));
}

void SuperdropController::InitSlots() {
    for (size_t i = 0; i < slots.size(); ++i) {
        Superdrop_Slot* slot = slots[i].Get();
        if (!slot) continue;
        slot->DestroyCard();
        // A board with more slots than prizes leaves the extra slots closed (refused at load).
        if (i >= winDefs.size()) {
            slot->FinishGame();
            continue;
        }
        slot->InitFromController(this, winDefs[i], static_cast<int>(i));
    }
}

void SuperdropController::ResetSlots() {
    // Slots past the last prize are skipped and stay closed, as InitSlots left them.
    for (size_t i = 0; i < slots.size(); ++i)
        if (auto* slot = slots[i].Get(); slot && i < winDefs.size()) slot->InitForGame();
}

void SuperdropController::ResetGame() {
    CreateWinDefs();
    InitSlots();
    // GiveAwardCR, which calls this method, was started on CoroutineManager and not on this
    // object.
    StopAllCoroutines();
    if (auto* t = token.Get()) eng::Destroy(t->gameObject());
    // Leaves UpdateCam no token to follow.
    token.Reset();
    ShowButton(true);
    ResetSlots();
    state = State::PrePlay;
}

void SuperdropController::ShowButton(bool show) {
    if (auto* b = buttonPlay.Get()) b->gameObject()->SetActive(show);
}

void SuperdropController::PlayPressed() {
    // Autoplay drops at once, without the balance check or the base class's PlayPressed.
    if (autoPlayIsActive) {
        ++numGames;
        tokensSpent += GetCost();
        MoneySpent();
        return;
    }
    // The pin drop also asks the mirrored balance first: a press it can't pay makes no call.
    if (!canPressBuyButtons || !CurrencySys::CanSpendCurrency(CurrencyType::FunFairTokens, GetCost())) return;
    MinigameFrame::PlayPressed();
}

Superdrop_Token* SuperdropController::DropToken() {
    if (!tokenPrefab) return nullptr;
    eng::GameObject* go = eng::Instantiate(tokenPrefab);
    if (!go) return nullptr;
    // Comes before SetPosition, because its reset would undo the drop position.
    KXUtils::SetTransformParentAndReset(go->transform(), holder.Get());
    const eng::Vector3 at = dropPosition ? dropPosition->position() : eng::Vector3{};
    // Drawn anew for each drop: with the drop position at x = 3 and posRange 0.5, the token starts
    // between 2.5 and 3.5.
    go->transform()->SetPosition(at + eng::Vector3{KXRandom::RandBetweenFloat(-posRange, posRange), 0, 0});
    auto* t = go->GetComponent<Superdrop_Token>();
    if (t)
        if (auto* body = t->rb.Get())
            body->AddForce({KXRandom::RandBetweenFloat(-forceRange, forceRange), 0}, eng::ForceMode2D::Impulse);
    // Null can also mean that the object was made but carries no Superdrop_Token.
    return t;
}

void SuperdropController::MoneySpent() {
    token = DropToken();
    ShowButton(false);
    // UpdateCam follows the token only in this state.
    state = State::Play;
}

// The token isn't kept, so several can fall at once and the camera follows none of them.
void SuperdropController::ReleaseBall_AutoPlay() { DropToken(); }

void SuperdropController::ResetAutoPlay() {
    prizeCoinsWon = prizeBingoTokensWon = prizeStampsWon = numGames = tokensSpent = coinsWon = bingoTokensWon = 0;
    // One counter per slot, indexed by slotIndex at each landing.
    slotWins.assign(slots.size(), 0);
    autoPlayIsActive = true;
}

void SuperdropController::UpdateSlotsForAutoPlay() {
    // Passes on just the new prizes; InitSlots would destroy and rebuild the cards.
    for (size_t i = 0; i < slots.size() && i < winDefs.size(); ++i)
        if (auto* slot = slots[i].Get()) slot->UpdateWinDefFromAutoPlay(winDefs[i]);
}

void SuperdropController::CountLandingForAutoPlay(const Superdrop_Slot& hitSlot) {
    ++numGames;
    const int cost = GetCost();
    tokensSpent += cost;
    const size_t index = static_cast<size_t>(hitSlot.slotIndex);
    // The prize of the landing is the slot's as dealt, before the new draw below.
    const LootBoxWinDef win = hitSlot.lootBoxWinDef;
    CreateWinDefs();
    UpdateSlotsForAutoPlay();
    if (win.itemDef.IsInventoryItem()) {
        chestsWon += win.winAmount;
        // The chest is opened on paper: every prize of its own table at level 0, tallied as the simulator would.
        if (const InventoryItemDef* chest = win.itemDef.GetInventoryItem()) {
            TotalAutoPlayResult opened;
            opened.TallyChestOnPaper(*chest);
            // Chest contents are kept apart from direct wins: coinsPerToken leaves them out and
            // totalCoinsPerToken adds them.
            prizeCoinsWon += opened.totals.chestWins.coins;
            prizeBingoTokensWon += opened.totals.chestWins.bingoTokens;
            prizeStampsWon += opened.totals.chestWins.stampCollection;
        }
    }
    if (win.itemDef.IsCurrency()) {
        if (win.itemDef.currencyType == CurrencyType::StampCollection) stampsWon += win.winAmount;
        if (win.itemDef.currencyType == CurrencyType::BingoTokens) bingoTokensWon += win.winAmount;
        if (win.itemDef.currencyType == CurrencyType::Coins) coinsWon += win.winAmount;
    }
    // A negative slotIndex becomes a huge number in the cast above, so this one test covers both
    // ends.
    if (index < slotWins.size()) ++slotWins[index];
    // Avoids dividing by zero; the averages then keep their last values.
    if (numGames == 0 || cost == 0) return;
    // Ten games at cost 5 give 1 / 10 / 5 = 0.02, so 200 coins won come to 4 per token.
    const float perToken = 1.0f / static_cast<float>(numGames) / static_cast<float>(cost);
    coinsPerToken = static_cast<float>(coinsWon) * perToken;
    bingoTokensPerToken = static_cast<float>(bingoTokensWon) * perToken;
    chestsPerToken = static_cast<float>(chestsWon) * perToken;
    totalCoinsPerToken = static_cast<float>(coinsWon + prizeCoinsWon) * perToken;
    totalBingoTokensPerToken = static_cast<float>(bingoTokensWon + prizeBingoTokensWon) * perToken;
}

void SuperdropController::BallInSlot(Superdrop_Slot* hitSlot) {
    if (!hitSlot) return;
    ++session_numGamesPlayed;
    // A landing counts as a win whichever slot it is.
    ++session_numWins;
    if (autoPlayIsActive) {
        CountLandingForAutoPlay(*hitSlot);
        // Leaves before the award, so autoplay landings pay nothing.
        return;
    }
    const size_t index = static_cast<size_t>(hitSlot->slotIndex);
    if (index < winDefs.size()) {
        winDefs[index].AwardItem();
        _lootBoxItemRewardCollection.Add(winDefs[index].GetRewardResult());
    }
    for (auto& ref : slots)
        if (auto* slot = ref.Get()) slot->FinishGame();
    if (winParticlesPrefab)
        if (eng::GameObject* fx = eng::Instantiate(winParticlesPrefab)) {
            KXUtils::SetTransformParentAndReset(fx->transform(), holder.Get());
            fx->transform()->SetPosition(hitSlot->transform()->position());
            if (auto* effect = fx->GetComponent<Superdrop_WinEffect>()) effect->InitFromController();
        }
    // Runs on CoroutineManager, so the StopAllCoroutines in ResetGame isn't aimed at it; the Ref
    // tells it whether this screen still exists.
    CoroutineManager::Inst()->StartCoroutine(GiveAwardCR(eng::Ref<SuperdropController>(this), hitSlot->slotIndex));
}

eng::Routine SuperdropController::GiveAwardCR(eng::Ref<SuperdropController> self, int slotIndex) {
    SuperdropController* s = self.Get();
    if (!s) co_return;
    co_await eng::WaitForSeconds(s->postRewardWaitTime1);
    // The prize was paid at the landing; a screen left since has nothing more to show.
    if (!(s = self.Get())) co_return;
    if (static_cast<size_t>(slotIndex) < s->winDefs.size())
        s->StartWinPopup(s->winDefs[static_cast<size_t>(slotIndex)]);
    // Makes UpdateCam ease back to the start view during the waits that follow.
    s->state = State::PostPlay;
    co_await eng::WaitForSeconds(s->postRewardWaitTime2);
    // Resolved again after each wait, since the screen can go away during any of them.
    if (!(s = self.Get())) co_return;
    co_await eng::WaitForSeconds(s->postRewardWaitTime3);
    if (!(s = self.Get())) co_return;
    s->ResetGame();
}

void SuperdropController::Update() {
    PlaceBackground();
    if (autoPlayIsActive) {
        autoplayTimer -= eng::Time::deltaTime();
        if (autoplayTimer <= 0) {
            // Set afresh rather than added to, so a long frame still releases just one ball.
            autoplayTimer = timeBetweenBalls;
            ReleaseBall_AutoPlay();
        }
        // Applied on each autoplay frame and put back to 1 below once autoplay is off. The return
        // also leaves the camera where it is.
        eng::Time::SetTimeScale(autoPlayTimeScale);
        return;
    }
    eng::Time::SetTimeScale(1);
    UpdateCam();
}

void SuperdropController::UpdateCamLag(bool immediate, float lagVal) {
    if (immediate) {
        camFOV = toCamFOV;
        camPos = toCamPos;
        camLookAtPos = toCamLookAtPos;
        return;
    }
    // The share of the remaining distance covered in this frame: with deltaTime 0.02 and lagVal 5
    // it is 0.1, so a field of view of 40 heading for 60 moves to 42.
    const float t = eng::Time::deltaTime() * lagVal;
    camFOV += t * (toCamFOV - camFOV);
    camPos = camPos + (toCamPos - camPos) * t;
    camLookAtPos = camLookAtPos + (toCamLookAtPos - camLookAtPos) * t;
}

void SuperdropController::UpdateCam() {
    const eng::Vector3 pos1 = camPos1 ? camPos1->position() : eng::Vector3{};
    // Without a second marker the camera holds pos1 during the fall.
    const eng::Vector3 pos2 = camPos2 ? camPos2->position() : pos1;
    const eng::Vector3 start = prePlayCameraLookAt ? prePlayCameraLookAt->position() : eng::Vector3{};
    Superdrop_Token* t = token.Get();
    if (state == State::Play && t) {
        const float top = zoomTopMarker ? zoomTopMarker->position().y : 0;
        const float bottom = zoomBottomMarker ? zoomBottomMarker->position().y : 0;
        // Progress of the fall, 0 at the top marker and 1 at the bottom one: with top 10 and
        // bottom 0, a token at y = 4 gives 0.6.
        const float v = KXUtils::ScaleTo(0, 1, top, bottom, t->transform()->position().y);
        // Keeps the camera between pos1 and pos2 while the token is above or below the markers.
        const float a = KXUtils::Limit(0.0f, 1.0f, v);
        toCamPos = pos1 + (pos2 - pos1) * a;
        toCamLookAtPos = t->transform()->position() + tokenLookAtOffset;
        toCamFOV = fovValueMin + v * (fovValueMax - fovValueMin);
        UpdateCamLag(false, camLagValue);
    } else {
        toCamPos = pos1;
        toCamLookAtPos = start;
        toCamFOV = fovValueMin;
        // After a landing the camera glides back; otherwise it jumps straight to the start view,
        // so a new round begins from there.
        if (state == State::PostPlay)
            UpdateCamLag(false, camLagValue_postPlay);
        else
            UpdateCamLag(true, 0);
    }
    if (auto* c = cam.Get()) {
        c->fieldOfView = camFOV;
        c->transform()->SetPosition(camPos);
        // Aims with the smoothed values, so the turn lags along with the movement.
        c->transform()->SetRotation(LookRotation(camPos, camLookAtPos));
    }
}
