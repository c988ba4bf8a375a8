#pragma once
#include <string>
#include <vector>

#include "bingo/BingoCardTileInfo.h"
#include "bingo/GameplayMode.h"
#include "economy/BoosterType.h"
#include "economy/PowerupType.h"
#include "foundation/audio/AudioPlayerDef.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"

class BingoCard;
class BingoCardScroller;
class BingoRackBall_Powerup;
class Buttoner;
class IngameBoostCard;
class MaterialPackerAsset;
namespace KXAnim {
class Animer;
}

// The screen controller of "scene_bingo_gameplay": sets one game up from what the pre-level
// screens left (or from its test values), builds the cards, runs the start countdown, watches pause
// and connection loss, feeds the cards numbers, auto-daubs, runs the power-up effects and hands
// over to the level over; it also offers the synchronous hooks through which the simulator plays
// whole games.
class BingoController : public UI_Screen_Base {
public:
    static BingoController* Inst();

    // Sounds. callerSound: clip n (0 to 74) calls number n, clip 75 + c the letter of column c.
    DefRef<AudioPlayerDef> callerSound, daubSound, emptyClickSound, lineSound, pickupGameEventTokenSound,
        pickupTicketSound, pickupTokenSound, powerupAppearSound, usePowerupSound, instantBingoSound, outOfTimeSound,
        outOfTimeTickSound, quitClickedSound, countdownAudio0, countdownAudio1, countdownAudio2, countdownAudio3;

    // Test values, used when the scene is entered without navigation.
    std::string test_dauberObject;  // shop item id
    int test_layoutIndex = 0;
    std::vector<PowerupType> test_thisRoundPowerups;
    std::vector<BoosterType> test_boostersActive;
    GameplayMode test_gameplayMode = GameplayMode::IslandQuest;
    bool test_useHorizontalLayout = false;
    int test_patternIndex = -1;
    std::string practice_dauberObject;
    int practice_LayoutIndex = 0;

    // Card layout.
    float baseCardSize = 3.8f;
    std::vector<eng::Ref<eng::Transform>> scrollingCards_2Cards;
    std::vector<eng::Ref<eng::Transform>> scrollingCards_4Cards;
    float scrollingCards_scale = 1;
    eng::Ref<BingoCardScroller> scrollingCards;
    eng::Ref<eng::GameObject> scrollingCardsGO;

    // Card materials and textures.
    std::shared_ptr<eng::Material> layer0MaterialOriginal, layer1MaterialOriginal, layer2MaterialOriginal,
        downloadedPickupsMaterialOriginal, offByOneMaterialOriginal, patternsMaterialOriginal;
    DefRef<MaterialPackerAsset> layer1PackerAsset;
    std::string pickupsTexture;
    eng::Ref<eng::Camera> offByOneCamera;

    eng::Ref<KXAnim::Animer> startSequenceAnimer, endSequenceAnimer;
    eng::Ref<KXAnim::Animer> countdownAnimer0, countdownAnimer1, countdownAnimer2, countdownAnimer3;

    // Booster cards: one start anchor per card shown; the first end anchor is every card's.
    std::vector<eng::Ref<eng::Transform>> boostCardStartPositions;
    std::vector<eng::Ref<eng::Transform>> boostCardPositions;
    float boostCardAppearTimeBetween = 0.25f;

    eng::Ref<Buttoner> settingsButton;
    BingoCardTileInfo* debugCardTile = nullptr;
    // Set by the screen's scene; the bare game objects that tests and the simulator set up by hand
    // leave it off, so no game starts by itself there.
    bool startAsScreen = false;

    // Per game.
    std::vector<PowerupType> thisRoundPowerups;
    std::vector<eng::Ref<BingoCard>> activeCards;
    int layoutIndex = 0;
    bool useScrollingLayout = false;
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
    std::vector<eng::Ref<IngameBoostCard>> ingameBoostCards;
    eng::Coroutine initialCountdownCR;
    std::shared_ptr<eng::Material> newPickupsMaterial, newNumbersMaterial, newDaubsMaterial,
        newDownloadedPickupsMaterial, newOffByOneMaterial, newPatternsMaterial;
    std::shared_ptr<eng::RenderTexture> offByOneRenderTexture;
    // The reusable tile list of power-up effects.
    std::vector<BingoCardTileInfo*> powerupTiles;
    // EndGame has run for this game: a second quit pays and counts nothing.
    bool gameEnded = false;

    // ---- screen life ----
    void Start() override;
    void OverlayPopped(std::string overlayName) override;
    void OnDestroy() override;
    void StartPostPlayfab();

    // ---- set-up ----
    void InitGame();
    void SetModeOverrides();
    void InitGame2();
    void AddCards_Scrolling();
    void SetMaterials();
    void ShowBoostCard(BoosterType type, int positionIndex, int total);
    const std::string& GetPickupsTexture() const { return pickupsTexture; }

    // ---- pause ----
    void SettingsPressed();
    void OnSettingsClosed() { SetPaused(false); }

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
    // Called by the end countdown's quit; runs once per game.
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

    void Update() override;

private:
    eng::Routine StartPostPlayfabCR();
    static eng::Routine InitialCountdownCR(eng::Ref<BingoController> self);
    static eng::Routine InitBoostCardsCR(eng::Ref<BingoController> self);
    static eng::Routine ExitBoostCardsCR(eng::Ref<BingoController> self);
    static eng::Routine UpdatePausedCR(eng::Ref<BingoController> self);
    void SkipInitialCountdown();
    std::size_t pointerDownsAtCountdown_ = 0;
    static eng::Routine UsePowerupCR(eng::Ref<BingoController> self, eng::Vector3 start, PowerupType type);
    static int TargetsPerCard(PowerupType type, bool& excludePickups);
    static eng::Ref<BingoController> instance_;
};
