/*
 * Runs the balloon cannon minigame, where one shot at a cloud of drifting balloons may win a
 * prize. The field state carries the round: 0 waits for the shot, 1 has a ball in flight, 2 is a
 * hit with a prize and 3 a shot without one. ResetGame fills the cloud and starts ResetGameCR,
 * which waits on state while FirePressed and ResolveShot change it. Update moves the balloons and
 * tests the ball each frame, and the coroutine then shows and awards the prize and brings back the
 * play panel.
 */
#include "sidegames/BalloonCannonController.h"

#include "economy/ConsumableAwardCard.h"
#include "foundation/core/KXRandom.h"
#include "foundation/core/KXUtils.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"

int BalloonCannonController::GetCost() const { return RemoteSettings::Settings().costs_balloon_cannon; }

void BalloonCannonController::InitSessionStats() {
    session_numplays = 0;
    session_numWins = 0;
    session_numLosses = 0;
}

void BalloonCannonController::AddPlaysToStats() {
    // The counter is not cleared here, so a second call without InitSessionStats in between would
    // add the same plays again.
    GameVars::saveState.stats.minigame_ballooncannon_numgames += session_numplays;
}

void BalloonCannonController::BindButtons() {
    MinigameFrame::BindButtons();
    // The callback can outlive this object, so it holds a Ref and checks it on each press instead
    // of capturing this.
    eng::Ref<BalloonCannonController> self(this);
    if (auto* b = buttonFire.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->FirePressed();
        };
}

void BalloonCannonController::BackgroundReady() {
    MinigameFrame::BackgroundReady();
    ShowPlayPanel(true);
    // The fire button stays hidden until ResetGameCR has a cloud ready to shoot at.
    if (auto* p = panelButtonFire.Get()) p->SetActive(false);
}

void BalloonCannonController::ShowPlayPanel(bool show) {
    if (auto* p = panelButtonPlay.Get()) p->SetActive(show);
}

void BalloonCannonController::ResetGame() {
    // Old objects go first, as deleting after InitBalloons would take the new cloud too. State
    // must be 0 before the coroutine starts: a leftover 2 or 3 would fall through both of its
    // waits.
    DeleteAll();
    InitBalloons();
    state = 0;
    StartCoroutine(ResetGameCR());
}

void BalloonCannonController::DeleteAll() {
    for (auto* b : eng::FindObjectsOfType<BalloonCannon_Balloon>(true)) eng::Destroy(b->gameObject());
    for (auto* b : eng::FindObjectsOfType<BalloonCannon_CannonBall>(true)) eng::Destroy(b->gameObject());
    for (auto* c : eng::FindObjectsOfType<ConsumableAwardCard>(true)) eng::Destroy(c->gameObject());
}

void BalloonCannonController::InitBalloons() {
    if (!balloonPrefab) return;
    for (int i = 0; i < numBalloons; ++i) {
        eng::GameObject* go = eng::Instantiate(balloonPrefab);
        if (!go) continue;
        go->transform()->SetParent(balloonCentre.Get(), false);
        go->transform()->localPosition = {KXRandom::RandBetweenFloat(-0.5f, 0.5f),
                                          KXRandom::RandBetweenFloat(-0.5f, 0.5f),
                                          KXRandom::RandBetweenFloat(-0.5f, 0.5f)};
        go->transform()->localScale = {1, 1, 1};
        const int d = KXRandom::RandBetweenInt(0, 99);
        // With a chance of 30, draws 0 to 29 hold a prize and 30 to 99 do not; 0 never gives one
        // and 100 always does. InitFromController takes the opposite flag, true for an empty
        // balloon.
        const bool hasPrize = percentChanceOfContainingPrize > static_cast<float>(d);
        if (auto* balloon = go->GetComponent<BalloonCannon_Balloon>()) balloon->InitFromController(this, i, !hasPrize);
    }
}

void BalloonCannonController::FirePressed() {
    // Only a cloud waiting for its shot takes one: a second tap is not a second ball.
    if (state != 0) return;
    state = 1;
    LaunchCannonball();
}

void BalloonCannonController::LaunchCannonball() {
    // The play is counted and the prizes are drawn before the checks below, so a shot that finds
    // no muzzle or ball prefab still counts. ResolveShot then sees no ball and ends the round.
    ++session_numplays;
    CreateWinDefs();
    if (auto* s = fireSound.Get()) s->Play();
    BalloonCannon_Cannon* c = cannon.Get();
    eng::Transform* muzzle = c ? c->launchPos.Get() : nullptr;
    if (!muzzle) return;
    if (c->fireParticles)
        if (eng::GameObject* fx = eng::Instantiate(c->fireParticles)) fx->transform()->SetPosition(muzzle->position());
    if (!cannonBallPrefab) return;
    eng::GameObject* go = eng::Instantiate(cannonBallPrefab);
    if (!go) return;
    go->transform()->SetPosition(muzzle->position());
    go->transform()->localScale = {1, 1, 1};
    if (auto* ball = go->GetComponent<BalloonCannon_CannonBall>()) {
        ball->vel = muzzle->forward() * launchSpeed;
        ball->timer = BalloonCannon_CannonBall::kLifeSeconds;
    }
}

// Refills the list from the reward table and shuffles it, so callers take the first entry as the
// draw. Without a table the list stays empty and there is nothing to award.
void BalloonCannonController::CreateWinDefs() {
    winDefs.clear();
    if (const LootBoxTypeDef* table = rewardLootBox.Get())
        for (const LootBoxItemDef& item : table->GetSpinChanceItems()) winDefs.push_back(item.CreateWinDef(0));
    KXUtils::ShuffleT_Fisher(winDefs);
}

void BalloonCannonController::Update() {
    if (eng::Input::GetKeyDown(eng::KeyCode::C)) LaunchCannonball();
    PlaceBackground();
    UpdateBalloons();
    if (state == 1) ResolveShot();
}

void BalloonCannonController::ResolveShot() {
    auto* ball = eng::FindObjectOfType<BalloonCannon_CannonBall>();
    // No ball left means the shot is over without a hit.
    if (!ball) {
        state = 3;
        return;
    }
    const eng::Vector3 at = ball->transform()->position();
    for (auto* balloon : eng::FindObjectsOfType<BalloonCannon_Balloon>()) {
        if (balloon->wasHit) continue;
        // Distance is measured between centres and must be below the radius. The first balloon
        // that passes takes the ball and ends the search, so one shot bursts at most one.
        if ((balloon->transform()->position() - at).magnitude() >= ballBalloonCollisionRadius) continue;
        eng::Destroy(ball->gameObject());
        const bool prize = balloon->WasHit();
        ++session_numWins;
        state = prize ? 2 : 3;
        return;
    }
}

void BalloonCannonController::Collide3D(BalloonCannon_Balloon* a, BalloonCannon_Balloon* b) {
    const eng::Vector3 d = b->pos - a->pos;
    const float reach = 2 * balloonRadius;
    // Compares squares to spare a root for pairs that are apart. With a radius of 0.5 the reach is
    // 1, so centres 0.8 apart give 0.64 and are pushed.
    if (d.sqrMagnitude() >= reach * reach) return;
    const float len = d.magnitude();
    // Balloons at the same spot have no direction between them; a zero vector avoids dividing by
    // zero and leaves them where they are.
    const eng::Vector3 n = len > 0.00001f ? d / len : eng::Vector3{};
    // A fixed step a frame, not scaled by the frame's time.
    a->pos = a->pos - n * pushMultiplier;
    b->pos = b->pos + n * pushMultiplier;
}

void BalloonCannonController::UpdateBalloons() {
    std::vector<BalloonCannon_Balloon*> balloons = eng::FindObjectsOfType<BalloonCannon_Balloon>();
    // Each pair comes up twice, once from either side, so a pair still overlapping the second time
    // is pushed twice in a frame. All pushes are done before the first balloon moves.
    for (auto* a : balloons)
        for (auto* b : balloons)
            if (a != b) Collide3D(a, b);
    for (auto* b : balloons) b->DoMovement();
    for (auto* b : balloons) b->PostUpdate();
}

eng::Routine BalloonCannonController::ResetGameCR() {
    if (auto* ui = genericUI.Get()) ui->ShowAllButtons(false);
    ShowPlayPanel(false);
    if (auto* p = panelButtonFire.Get()) p->SetActive(true);
    eng::Log::Info("here 1");
    while (state == 0) co_await eng::EndOfFrame();
    eng::Log::Info("here 2");
    if (auto* p = panelButtonFire.Get()) p->SetActive(false);
    while (state == 1) co_await eng::EndOfFrame();
    eng::Log::Info("here 3");
    // Tells the balloons still unhit that the shot is over, after a hit as well as a miss.
    for (auto* b : eng::FindObjectsOfType<BalloonCannon_Balloon>())
        if (!b->wasHit) b->SetNotHit();
    co_await eng::WaitForSeconds(postRewardWaitTime1);
    if (state == 2 && !winDefs.empty()) {
        // The first entry of the shuffled list is the prize. It is awarded before the waits, so it
        // does not depend on the popup's time running out.
        const LootBoxWinDef win = winDefs[0];
        StartWinPopup(win);
        win.AwardItem();
        _lootBoxItemRewardCollection.Add(win.GetRewardResult());
        co_await eng::WaitForSeconds(postRewardWaitTime2);
        co_await eng::WaitForSeconds(postRewardWaitTime3);
    }
    eng::Log::Info("here 4");
    ShowPlayPanel(true);
    if (auto* ui = genericUI.Get()) ui->ShowAllButtons(true);
    state = 0;
}

// Plays numTests rounds on paper with the same odds and prize draw as the real game, to work out
// average returns. 200 coins over 100 games make 2 a game, and at a cost of 4 that is 0.5 a token.
// Prizes other than currency count as wins but add to neither total.
void BalloonCannonController::TestAutoPlay() {
    numGames = numWins = tokensSpent = coinsWon = bingoTokensWon = 0;
    const int cost = GetCost();
    for (int i = 0; i < numTests; ++i) {
        ++numGames;
        tokensSpent += cost;
        const int d = KXRandom::RandBetweenInt(0, 99);
        if (!(percentChanceOfContainingPrize > static_cast<float>(d))) continue;
        ++numWins;
        CreateWinDefs();
        if (winDefs.empty() || !winDefs[0].itemDef.IsCurrency()) continue;
        if (winDefs[0].itemDef.currencyType == CurrencyType::BingoTokens) bingoTokensWon += winDefs[0].winAmount;
        if (winDefs[0].itemDef.currencyType == CurrencyType::Coins) coinsWon += winDefs[0].winAmount;
    }
    // Both early returns guard a division by zero; a free game still gets its averages per game.
    if (numGames == 0) return;
    coinsPerGame = static_cast<float>(coinsWon) / static_cast<float>(numGames);
    bingoTokensPerGame = static_cast<float>(bingoTokensWon) / static_cast<float>(numGames);
    if (cost == 0) return;
    coinsPerToken = coinsPerGame / static_cast<float>(cost);
    bingoTokensPerToken = bingoTokensPerGame / static_cast<float>(cost);
}
