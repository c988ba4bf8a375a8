#pragma once
#include <string>
#include <vector>

#include "bingo/BingoCardTileInfo.h"
#include "bingo/GameplayMode.h"
#include "economy/BoosterType.h"
#include "economy/PowerupType.h"
#include "foundation/audio/AudioPlayerDef.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class BingoCard;
class BingoCardScroller;
class BingoRackBall_Powerup;

// The controller of a game of bingo: builds the cards, feeds them numbers, auto-daubs, runs the
// power-up effects and ends the game; it also offers the synchronous hooks through which the
// simulator plays whole games. (The screen's own set-up, start countdown, pause and level over
// come with the game screen.)
class BingoController : public eng::Behaviour {
public:
    static BingoController* Inst();

    // Sounds. callerSound: clip n (0 to 74) calls number n, clip 75 + c the letter of column c.
    DefRef<AudioPlayerDef> callerSound, daubSound, emptyClickSound, lineSound, pickupGameEventTokenSound,
        pickupTicketSound, pickupTokenSound, powerupAppearSound, usePowerupSound, instantBingoSound, outOfTimeSound,
        outOfTimeTickSound, quitClickedSound;
    std::string test_dauberObject;  // shop item id
    float baseCardSize = 3.8f;
    eng::Ref<BingoCardScroller> scrollingCards;

    // Per game.
    std::vector<PowerupType> thisRoundPowerups;
    std::vector<eng::Ref<BingoCard>> activeCards;
    int layoutIndex = 0;
    int patternIndex = -1;
    std::string dauberID;
    bool dauberUseFullCard = false;
    DefRef<AudioPlayerDef> dauberOverrideSound;
    bool doAutoDaub = false;
    bool isPaused = false;
    int numBingoPopupsShown = 0;
    // Development switch: balls 0.02 s apart, power-up effects without waits.
    bool fastMode = false;
    int autoplayPatternIndex = -1;
    // The reusable tile list of power-up effects.
    std::vector<BingoCardTileInfo*> powerupTiles;

    // ---- play ----
    void StartAfterCountdown();
    bool ShouldAutoDaub() const;
    // Every card in order; a card that daubed pulses and the routine waits a frame before the next.
    static eng::Routine DaubNumberIndexCR(eng::Ref<BingoController> self, int numberIndex);
    void DaubNumberIndex(int numberIndex);
    void DaubAll();
    // The board marks the number once every card holding it has it daubed.
    void OnNumberIndexDaubed(int numberIndex);
    bool NumberIndexDaubedOnAllCards(int numberIndex) const;
    // Plays it unless a simulation is running.
    void PlaySound(AudioPlayerDef* sound) const;
    void SetPaused(bool paused);
    // Lays the cards of layoutIndex out in a grid under the links' card parent, or, under the
    // simulator, makes them once and sets them up again for every game.
    void AddCards();
    void RemoveCards();
    // Called by the end countdown's quit.
    void EndGame();
    void FindMissingDaubs();

    // ---- power-ups ----
    // The rack's power-up ball left the rack: runs the effect on the process-wide host.
    void UsePowerup(BingoRackBall_Powerup* ball, PowerupType type);
    // Up to amtPerCard eligible tiles of every card in card order, each marked so that no later
    // effect of the game chooses it again.
    std::vector<BingoCardTileInfo*>& GetRandomPowerupTilesAndMarkAsBeingUsed(int amtPerCard, bool excludePickups);
    // The simulator's form: at once, without flights, sounds or waits.
    void UsePowerupDirectly(PowerupType type);

    // ---- simulation hooks ----
    void Init_AutoPlay() { activeCards.clear(); }
    void InitAndPlayGame_AutoPlay(const std::vector<PowerupType>& powerups, const std::vector<BoosterType>& boosters,
                                  int layout, int pattern);
    void DaubNumberIndex_AutoPlay(int numberIndex);
    void CheckForNewLines_AutoPlay();
    void StopGame_AutoPlay() { RemoveCards(); }

    void FixedUpdate() override;

private:
    static eng::Routine UsePowerupCR(eng::Ref<BingoController> self, eng::Vector3 start, PowerupType type);
    static int TargetsPerCard(PowerupType type, bool& excludePickups);
    static eng::Ref<BingoController> instance_;
};
