#pragma once
#include <deque>
#include <string>
#include <vector>

#include "economy/ConsumableAwardCard.h"
#include "foundation/audio/AudioPlayerDef.h"
#include "foundation/core/DefLibrary.h"
#include "sidegames/CoinRollerCoin.h"
#include "sidegames/MinigameFrame.h"

// The coin roller ("scene_minigame_mega_roller"): a table of floor segments moves toward the
// player carrying prize cards; each paid play launches a coin, and a coin that settles within
// reach of a card wins it. Cards are not used up.
class CoinRollerController : public MinigameFrame {
public:
    static constexpr float kPopupSeconds1 = 1.5f, kPopupSeconds2 = 1;

    eng::Prefab coinPrefab;
    eng::Vector3 coinScale{1, 1, 1};
    float maxRotVel = 1;
    eng::Prefab targetCardPrefab;
    float targetScale = 1;
    eng::Prefab floorPrefab;
    eng::Vector3 floorMoveForce{0, 0, -0.5f};
    eng::Ref<eng::Transform> floorStartPos;
    float floorLen = 3;
    eng::Vector3 coinLaunchForce{0, 1, 4};
    eng::Ref<eng::GameObject> coinLauncher;
    int numFloorSegments = 4;
    bool doAutoPlay = false;
    DefRef<AudioPlayerDef> launchCoinSound, tableSoundLoop, coinCollisionSound;
    float coinCollisionMinVel = 0.5f, coinCollisionMaxVel = 5;
    int autoPlay_numUpdatePerLaunch = 10, autoPlay_numLaunchPerUpdate = 1;
    float autoPlay_TimeScale = 4;
    // The development simulation's counters and results.
    int tokensSpent = 0, coinsWon = 0, bingoTokensWon = 0, chestsWon = 0, numGames = 0, numWins = 0;
    float coinsPerGame = 0, bingoTokensPerGame = 0, chestsPerGame = 0, winsPerGame = 0;
    float coinsPerToken = 0, bingoTokensPerToken = 0, chestsPerToken = 0, winsPerToken = 0;
    bool autoPlay_KeepLaunching = false;
    int launchCount = 0;
    std::deque<LootBoxWinDef> popupQueue;
    std::vector<eng::Ref<CoinRollerRectFloor>> floors;

    int session_numcoins = 0, session_numWins = 0;

    int GetCost() const override;
    void Update() override;
    void FixedUpdate() override;

    void LaunchCoin();
    void InitFloors();
    void InitFloorCards(CoinRollerRectFloor* floor);
    void UpdateFloorCards(CoinRollerRectFloor* floor);
    void UpdateFloors();
    void HitTarget(ConsumableAwardCard* card);
    void AddAward(ConsumableAwardCard* card);
    void InitAwards();
    static eng::Routine GiveAwardCR(eng::Ref<CoinRollerController> self);
    void ShowButton(bool show);
    // The development simulation: launches coins without payment and only counts what they win.
    eng::Routine AutoPlayCR();
    void Autoplay_Stop() { autoPlay_KeepLaunching = false; }

protected:
    std::string ModeText() const override { return "MegaRoller"; }
    void InitSessionStats() override;
    int SessionPlays() const override { return session_numcoins; }
    int SessionWins() const override { return session_numWins; }
    void AddPlaysToStats() override;
    void BindButtons() override {}  // Play is bound once the table is there
    void BackgroundReady() override;
    void BeforeScreenBuild() override { InitAwards(); }
    void AfterScreenBuild() override;
    void PlayPaid() override { LaunchCoin(); }

private:
    // The items targets are drawn from: the table's, or its built-in ones when the backend's
    // replacement has fewer items than a segment has markers.
    const std::vector<LootBoxItemDef>* TargetItems(size_t markers) const;
};
