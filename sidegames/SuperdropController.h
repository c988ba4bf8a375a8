#pragma once
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "sidegames/MinigameFrame.h"
#include "sidegames/Superdrop_Slot.h"

// The pin drop ("scene_minigame_superdrop"): a paid play drops a token through swinging rows of
// pins into one of the prize slots; slot i always holds prize item i.
class SuperdropController : public MinigameFrame {
public:
    enum class State { PrePlay = 0, Play = 1, PostPlay = 2 };

    float postRewardWaitTime1 = 0.5f, postRewardWaitTime2 = 1.5f, postRewardWaitTime3 = 1;
    float posRange = 1.5f;
    float forceRange = 0.5f;
    eng::Prefab tokenPrefab;
    eng::Ref<eng::Transform> dropPosition;
    eng::Ref<eng::Transform> holder;
    std::vector<eng::Ref<Superdrop_Slot>> slots;
    eng::Prefab winParticlesPrefab;
    eng::Ref<eng::Camera> cam;
    eng::Ref<eng::Transform> zoomTopMarker, zoomBottomMarker;
    float camLagValue = 3, camLagValue_postPlay = 2;
    float fovValueMin = 50, fovValueMax = 60;
    eng::Ref<eng::Transform> camPos1, camPos2;
    eng::Ref<eng::Transform> prePlayCameraLookAt;
    eng::Vector3 tokenLookAtOffset;
    float autoPlayTimeScale = 4;
    float timeBetweenBalls = 0.5f;
    // The development simulation's counters and results.
    std::vector<int> slotWins;
    int numGames = 0, tokensSpent = 0, coinsWon = 0, bingoTokensWon = 0, chestsWon = 0, stampsWon = 0;
    int prizeCoinsWon = 0, prizeBingoTokensWon = 0, prizeStampsWon = 0;
    float coinsPerToken = 0, bingoTokensPerToken = 0, chestsPerToken = 0, totalCoinsPerToken = 0,
          totalBingoTokensPerToken = 0;
    float autoplayTimer = 0;
    bool autoPlayIsActive = false;
    eng::Ref<Superdrop_Token> token;
    State state = State::PrePlay;
    eng::Vector3 camPos, camLookAtPos;
    float camFOV = 60;
    eng::Vector3 toCamPos, toCamLookAtPos;
    float toCamFOV = 60;

    int session_numGamesPlayed = 0, session_numWins = 0;
    // The frame's payment flag under the name this game reads it by.
    bool& canPressBuyButtons = canPressButton;

    int GetCost() const override;
    void Update() override;
    void PlayPressed() override;
    void MoneySpent();
    void BallInSlot(Superdrop_Slot* hitSlot);
    static eng::Routine GiveAwardCR(eng::Ref<SuperdropController> self, int slotIndex);
    void ResetGame();
    void CreateWinDefs();
    void InitSlots();
    void ResetSlots();
    void ShowButton(bool show);
    void UpdateCamLag(bool immediate, float lagVal);
    void UpdateCam();
    // The development simulation: tokens dropped without payment, landings only counted.
    void StartAutoPlay() { ResetAutoPlay(); }
    void ResetAutoPlay();
    void StopAutoPlay() { autoPlayIsActive = false; }
    void EndAutoPlay() { autoPlayIsActive = false; }
    void ReleaseBall_AutoPlay();
    void UpdateSlotsForAutoPlay();
    // Called by nothing in the game: adds one play to the saved statistic.
    void UpdateStats();

    // Why the prize table can't deal this board: fewer items than slots.
    static bool TableFillsSlots(const LootBoxTypeDefInner& table, size_t numSlots);

protected:
    std::string ModeText() const override { return "SuperDrop"; }
    void InitSessionStats() override;
    int SessionPlays() const override { return session_numGamesPlayed; }
    int SessionWins() const override { return session_numWins; }
    void AddPlaysToStats() override;
    void BackgroundReady() override;
    void PlayPaid() override { MoneySpent(); }

private:
    Superdrop_Token* DropToken();
    void CountLandingForAutoPlay(const Superdrop_Slot& hitSlot);
    // The items the board is dealt from: the table's, or its built-in ones when the backend's
    // replacement has too few for the slots.
    const std::vector<LootBoxItemDef>* DealItems() const;
};
