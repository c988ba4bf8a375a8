#include "bingo/BingoController.h"

#include "bingo/BingoCard.h"
#include "bingo/BingoCountdownController.h"
#include "bingo/BingoGameResultTally.h"
#include "bingo/BingoLinks.h"
#include "bingo/BingoRackBall_Powerup.h"
#include "bingo/BingoRackController.h"
#include "bingo/CalledNumbersCardType2.h"
#include "bingo/PowerupEffectMover.h"
#include "economy/BoostersSys.h"
#include "economy/ShopItemDB.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/GameVars.h"
#include "platform/engine/Time.h"

eng::Ref<BingoController> BingoController::instance_;

BingoController* BingoController::Inst() {
    if (BingoController* cached = instance_.Get()) return cached;
    instance_ = eng::FindObjectOfType<BingoController>(true);
    return instance_.Get();
}

// ---------------------------------------------------------------- play

void BingoController::StartAfterCountdown() {
    BingoLinks* links = BingoLinks::Inst();
    if (!links) return;
    if (links->rackController) links->rackController->StartRackMoving();
    if (links->countdownController) links->countdownController->StartFromController();
}

bool BingoController::ShouldAutoDaub() const { return GameVars::saveState.settings.autoDaub || doAutoDaub; }

eng::Routine BingoController::DaubNumberIndexCR(eng::Ref<BingoController> self, int numberIndex) {
    if (!self) co_return;
    const std::vector<eng::Ref<BingoCard>> cards = self->activeCards;
    for (const auto& card : cards) {
        if (!self) co_return;
        if (!card || !card->DaubNumberIndex(numberIndex)) continue;
        card->DoDaubedAnim();
        co_await eng::NextFrame();
    }
}

void BingoController::DaubNumberIndex(int numberIndex) {
    for (auto& card : activeCards)
        if (card) card->DaubNumberIndex(numberIndex);
}

void BingoController::DaubAll() {
    for (auto& card : activeCards)
        if (card) card->DaubAll();
}

void BingoController::OnNumberIndexDaubed(int numberIndex) {
    if (!NumberIndexDaubedOnAllCards(numberIndex)) return;
    BingoLinks* links = BingoLinks::Inst();
    if (links && links->calledNumbersCardType2) links->calledNumbersCardType2->SetNumberDaubed(numberIndex);
}

bool BingoController::NumberIndexDaubedOnAllCards(int numberIndex) const {
    bool held = false;
    for (const auto& card : activeCards) {
        if (!card || !card->ContainsNumberIndex(numberIndex)) continue;
        held = true;
        if (!card->ContainsNumberIndexDaubed(numberIndex)) return false;
    }
    return held;
}

void BingoController::PlaySound(AudioPlayerDef* sound) const {
    if (sound && !BingoLinks::IsAutoPlaying()) sound->Play();
}

void BingoController::SetPaused(bool paused) {
    isPaused = paused;
    BingoLinks* links = BingoLinks::Inst();
    if (links && links->rackController) links->rackController->isPaused = paused;
}

void BingoController::AddCards() {
    BingoLinks* links = BingoLinks::Inst();
    if (!links) return;
    const GlobalDatabase* db = GlobalDatabase::Get();
    const CardsLayout layout = db ? db->GetCardsLayout(layoutIndex) : CardsLayout{};
    eng::Transform* parent = links->cardGenerateCentre ? links->cardGenerateCentre.Get() : transform();

    if (BingoLinks::IsAutoPlaying()) {
        if (activeCards.empty()) {
            for (int i = 0; i < layout.GetTotalCards(); ++i) {
                eng::GameObject* go = eng::Instantiate(links->cardPrefab, parent, false);
                BingoCard* card = go ? go->GetComponent<BingoCard>() : nullptr;
                if (!card) continue;
                card->InitFromControllerOnce_AutoDaub();
                activeCards.push_back(card);
            }
        }
        for (auto& card : activeCards)
            if (card) card->InitFromController_AutoPlay(autoplayPatternIndex);
        return;
    }

    RemoveCards();
    activeCards.clear();
    const float s = layout.scale * baseCardSize;
    for (int r = 0; r < layout.height; ++r)
        for (int c = 0; c < layout.width; ++c) {
            eng::GameObject* go = eng::Instantiate(links->cardPrefab, parent, false);
            BingoCard* card = go ? go->GetComponent<BingoCard>() : nullptr;
            if (!card) continue;
            eng::Transform* t = go->transform();
            t->localRotation = eng::Quaternion::identity();
            t->localScale = {layout.scale, layout.scale, layout.scale};
            t->localPosition = {(static_cast<float>(c) - static_cast<float>(layout.width - 1) / 2) * s,
                                (static_cast<float>(r) - static_cast<float>(layout.height - 1) / 2) * s, 0};
            card->InitFromController(r == layout.height - 1, layout.scale, r * layout.width + c, dauberUseFullCard, patternIndex);
            activeCards.push_back(card);
        }
}

void BingoController::RemoveCards() {
    for (BingoCard* card : eng::FindObjectsOfType<BingoCard>(true)) eng::Destroy(card->gameObject());
}

void BingoController::EndGame() {
    FindMissingDaubs();
    for (auto& card : activeCards) {
        if (!card) continue;
        card->RemoveLines();
        if (card->animerLevelover) card->animerLevelover->PlayAnimer();
    }
}

void BingoController::FindMissingDaubs() {
    int missed = 0;
    for (auto& card : activeCards)
        if (card) missed += card->CountMissedNumbers();
    BingoGameResultTally::numNumbersMissed = missed;
}

void BingoController::FixedUpdate() {
    if (BingoLinks::IsAutoPlaying()) return;
    const float dt = eng::Time::fixedDeltaTime();
    for (auto& card : activeCards)
        if (card) card->UpdateFromController(dt);
    BingoLinks* links = BingoLinks::Inst();
    if (links && links->countdownController) links->countdownController->UpdateFromController(dt);
}

// ---------------------------------------------------------------- power-ups

int BingoController::TargetsPerCard(PowerupType type, bool& excludePickups) {
    const RemoteSettingsData2& s = RemoteSettings::Settings();
    excludePickups = false;
    switch (type) {
        case PowerupType::SingleDaub:
        case PowerupType::InstantBingo: return 1;
        case PowerupType::DoubleDaub:
        case PowerupType::DoubleInstantBingo: return 2;
        case PowerupType::ExtraTokens: excludePickups = true; return s.pw_numExtraTokensPerCard;
        case PowerupType::ExtraTickets: excludePickups = true; return s.pw_numExtraTicketsPerCard;
        default: return 0;
    }
}

std::vector<BingoCardTileInfo*>& BingoController::GetRandomPowerupTilesAndMarkAsBeingUsed(int amtPerCard, bool excludePickups) {
    powerupTiles.clear();
    if (amtPerCard <= 0) return powerupTiles;
    for (auto& card : activeCards)
        if (card) card->GetRandomPowerupTiles(powerupTiles, amtPerCard, excludePickups);
    for (BingoCardTileInfo* tile : powerupTiles) tile->isMarkedForBeingUsedByPowerup = true;
    return powerupTiles;
}

void BingoController::UsePowerup(BingoRackBall_Powerup* ball, PowerupType type) {
    eng::Vector3 start = ball ? ball->transform()->position() : eng::Vector3{};
    start.z -= 0.3f;
    CoroutineManager::Inst()->StartCoroutine(UsePowerupCR(this, start, type));
}

namespace {
// A tile chosen for an effect, held weakly: the routine waits between flights.
struct TileTarget {
    eng::Ref<BingoCard> card;
    int index = 0;
};
}  // namespace

eng::Routine BingoController::UsePowerupCR(eng::Ref<BingoController> self, eng::Vector3 start, PowerupType type) {
    if (!self) co_return;
    BingoLinks* links = BingoLinks::Inst();
    eng::Ref<BingoRackController> rack = links ? links->rackController.Get() : nullptr;
    self->PlaySound(self->usePowerupSound.Get());
    const bool fast = self->fastMode;
    const float between = fast ? 0 : 0.3f;
    const float last = fast ? 0 : 0.3f;
    if (!fast) {
        if (rack) rack->isPaused = true;
        co_await eng::WaitForSeconds(1);
        if (!self) co_return;
    }

    bool excludePickups = false;
    const int perCard = TargetsPerCard(type, excludePickups);
    std::vector<TileTarget> targets;
    for (BingoCardTileInfo* tile : self->GetRandomPowerupTilesAndMarkAsBeingUsed(perCard, excludePickups))
        targets.push_back({tile->ownerCard, tile->index});
    const int extraBalls = type == PowerupType::ExtraBalls ? RemoteSettings::Settings().pw_numExtraBalls : 0;

    auto launch = [&](eng::Vector3 to, std::function<void()> arrived) {
        BingoLinks* l = BingoLinks::Inst();
        if (!l || l->powerupEffectPrefabs.empty()) {
            if (arrived) arrived();
            return;
        }
        eng::GameObject* go = BingoLinks::GenerateMonoPrefab(l->powerupEffectPrefabs[0], start, self->transform());
        if (auto* mover = go ? go->GetComponent<PowerupEffectMover>() : nullptr)
            mover->InitFromController(start, to, std::move(arrived));
        else if (arrived)
            arrived();
    };

    for (const TileTarget& target : targets) {
        if (!self) co_return;
        BingoCard* card = target.card.Get();
        if (!card) continue;
        const int x = target.index % 5, y = target.index / 5;
        const eng::Vector3 to = card->GetTileWorldCentre(x, y);
        switch (type) {
            case PowerupType::SingleDaub:
            case PowerupType::DoubleDaub:
                if (card->CardClicked(x, y, true)) card->CheckForNewLines();
                break;
            case PowerupType::InstantBingo:
            case PowerupType::DoubleInstantBingo: card->AddInstantBingoToTile(target.index); break;
            case PowerupType::ExtraTokens: card->AddPickupToTile(target.index, BingoCardPickupType::Token); break;
            case PowerupType::ExtraTickets: card->AddPickupToTile(target.index, BingoCardPickupType::Ticket); break;
            default: break;
        }
        eng::Ref<BingoCard> shaken = card;
        launch(to, [shaken, x, y] {
            if (shaken) shaken->DoShake(x, y);
        });
        co_await eng::WaitForSeconds(between);
    }
    for (int i = 0; i < extraBalls; ++i) {
        if (!self) co_return;
        BingoLinks* l = BingoLinks::Inst();
        const eng::Vector3 to = l && l->chestInnerPos ? l->chestInnerPos->position() : eng::Vector3{};
        launch(to, [rack] {
            if (rack) ++rack->maxBallsToRelease;
        });
        co_await eng::WaitForSeconds(between);
    }
    co_await eng::WaitForSeconds(last);
    if (rack) rack->isPaused = false;
}

void BingoController::UsePowerupDirectly(PowerupType type) {
    bool excludePickups = false;
    const int perCard = TargetsPerCard(type, excludePickups);
    if (type == PowerupType::ExtraBalls) {
        BingoLinks* links = BingoLinks::Inst();
        if (links && links->rackController) links->rackController->maxBallsToRelease += RemoteSettings::Settings().pw_numExtraBalls;
        return;
    }
    for (BingoCardTileInfo* tile : GetRandomPowerupTilesAndMarkAsBeingUsed(perCard, excludePickups)) {
        BingoCard* card = tile->ownerCard;
        switch (type) {
            case PowerupType::SingleDaub:
            case PowerupType::DoubleDaub: card->CardClicked(tile->x, tile->y, true); break;
            case PowerupType::InstantBingo:
            case PowerupType::DoubleInstantBingo:
                card->AddInstantBingoToTile(tile->index);
                card->DoShake(tile->x, tile->y);
                break;
            case PowerupType::ExtraTokens:
            case PowerupType::ExtraTickets:
                card->AddPickupToTile(tile->index, type == PowerupType::ExtraTokens ? BingoCardPickupType::Token
                                                                                      : BingoCardPickupType::Ticket);
                card->DoShake(tile->x, tile->y);
                break;
            default: break;
        }
    }
}

// ---------------------------------------------------------------- simulation

void BingoController::InitAndPlayGame_AutoPlay(const std::vector<PowerupType>& powerups,
                                               const std::vector<BoosterType>& boosters, int layout, int pattern) {
    layoutIndex = layout;
    autoplayPatternIndex = pattern;
    dauberID = test_dauberObject;
    thisRoundPowerups = powerups;
    BoostersSys::ClearBoosters();
    for (BoosterType booster : boosters) BoostersSys::BuyBooster(booster, 999);
    numBingoPopupsShown = 0;
    BingoGameResultTally::InitFromInGame();
    AddCards();
    BingoLinks* links = BingoLinks::Inst();
    if (!links || !links->rackController) return;
    links->rackController->InitFromController();
    links->rackController->RunFromAutoPlay();
}

void BingoController::DaubNumberIndex_AutoPlay(int numberIndex) {
    for (auto& card : activeCards)
        if (card) card->DaubNumberIndex_AutoPlay(numberIndex);
}

void BingoController::CheckForNewLines_AutoPlay() {
    for (auto& card : activeCards)
        if (card) card->CheckForNewLines();
}
