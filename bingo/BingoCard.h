#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "bingo/BingoCardLayer.h"
#include "bingo/BingoCardPickupType.h"
#include "bingo/BingoCardTileInfo.h"
#include "bingo/BingoLineDef.h"
#include "foundation/audio/AudioPlayerDef.h"
#include "foundation/anim/Animer.h"
#include "platform/anim/Curve.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/physics/Collider.h"

class BingoController;

enum class BingoCardPopupType { Line = 0, FullHouse = 1, Pattern = 2 };

// One 5 x 5 card of a game. It holds its numbers, pick-ups and daubs, runs every win test (lines,
// four corners and diagonals as lines, full house, hidden pattern, instant bingo), writes each win
// into the game tally when it is won, and shows it all with seven tile-mesh layers. Tile (x, y) is
// x + 5 y: x the column from the left, y the row from the bottom. There is no free centre square.
// Under the simulator the same logic runs with every visual and audible step skipped.
class BingoCard : public eng::Behaviour {
public:
    enum class CardLayer {
        Pickups = 0,
        DownloadedPickups = 1,
        Numbers = 2,
        Daubs = 3,
        Revealer = 4,
        Patterns = 5,
        OffByOne = 6
    };
    static constexpr int kNumLayers = 7;
    static constexpr int kMaxLineTiles = BingoLineDef::kMaxCells;

    struct BingoPopupQueueItem {
        eng::Prefab popup;
        BingoCardPopupType type = BingoCardPopupType::Line;
        std::string info;
    };
    struct BingoLineTest {
        bool completed = false;
        int numTiles = 0;
        std::array<BingoCardTileInfo*, kMaxLineTiles> tiles{};
        uint32_t mask = 0;  // the line's tiles as bits of the tile index
        BingoLineDef::LineType lineType = BingoLineDef::LineType::HorizOrVertical;
    };

    // Authored.
    eng::Ref<eng::BoxCollider> boxCollider;
    eng::Ref<eng::GameObject> titleGO;
    eng::Ref<eng::GameObject> innerGO;
    eng::Ref<eng::GameObject> daubedAnimGO;
    std::vector<BingoCardLayer> cardLayers;  // kNumLayers, by CardLayer
    eng::Ref<KXAnim::Animer> animerLevelover;
    eng::Ref<KXAnim::Animer> animerBringOn;
    std::shared_ptr<eng::Material> bingoLineMaterial;
    eng::AnimationCurve shakeCurve = eng::AnimationCurve::Linear(0, 1, 1, 0);
    float shakeMultiplier = 0.1f;
    float shakeTimerMax = 0.4f;

    bool patternHasBeenMatched = false;
    // A full house is scored once per game, however often the win tests run afterwards.
    bool fullHouseHasBeenMatched = false;
    float shakeTimer = 0;
    bool doingShake = false;
    std::vector<bool> completedLines;
    std::deque<BingoPopupQueueItem> popupsQueue;
    int patternIndex = -1;
    int cardIndex = 0;
    bool useOffByOnes = false;
    std::vector<BingoCardTileInfo> cardInfoTiles;
    int nextRandomTileIndex = 0;
    std::vector<int> randomTileOrder;
    // The pause after every popup: the life of the card's first popup (below 0 until then).
    float bingoPopupsCR_WaitForSeconds = -1;
    std::vector<BingoLineTest> bingoTestLines;
    std::vector<int> usefulAllNumberIndices;
    std::array<std::vector<int>, 5> usefulColumnNumbers;
    std::vector<BingoCardPickupType> pickupPlacement;

    // ---- set-up ----
    void InitFromController(bool showBingoTitle, float layoutScale, int cardIndex, bool dauberUseFullCard,
                            int patternIndex);
    void InitFromController_AutoPlay(int patternIndex);
    void InitFromControllerOnce_AutoDaub() {}
    void SetLayerMaterial(int layerIndex, std::shared_ptr<eng::Material> material);
    void UpdateFromController(float /*dt*/) {}

    // ---- daubing and queries ----
    // The one daub path. True when a win test is due (also for a tap on a number not yet called).
    bool CardClicked(int x, int y, bool alwaysDaub);
    void TestClick(eng::Vector3 hitPoint);
    // Daubs the tile holding the number once it is called, then runs the win tests; true when a
    // tile was daubed.
    bool DaubNumberIndex(int numberIndex);
    // Simulator: forces the daub, no win test. (Inline: most cards don't hold the number.)
    void DaubNumberIndex_AutoPlay(int numberIndex) {
        const int t = TileOfNumber(numberIndex);
        if (t >= 0) CardClicked(t % 5, t / 5, true);
    }
    void DaubAll();
    void CheckForNewLines();
    bool ContainsNumberIndex(int n) const { return TileOfNumber(n) >= 0; }
    bool ContainsNumberIndexDaubed(int n) const;
    int CountMissedNumbers() const;
    bool HasBallIndexBeenCalled(int n) const;
    std::vector<int> GetAllNumberIndices() const;
    BingoCardTileInfo& GetInfoTile(int index) { return cardInfoTiles[static_cast<size_t>(Clamp24(index))]; }
    BingoCardTileInfo& GetInfoTile(int x, int y) { return GetInfoTile(x + 5 * y); }
    BingoCardLayer& Getlayer(CardLayer layer) { return cardLayers[static_cast<size_t>(layer)]; }
    eng::Vector3 GetTileWorldCentre(int x, int y);
    eng::Vector3 GetTileLocalCentre(int x, int y);

    // ---- power-up support ----
    void GetRandomPowerupTiles(std::vector<BingoCardTileInfo*>& listToAddTo, int amtPerCard, bool excludePickups);
    void AddPickupToTile(int tileIndex, BingoCardPickupType pickupType);
    void AddInstantBingoToTile(int tileIndex);
    void DoShake(int x, int y);
    void InitShake();

    // ---- end of game ----
    void RemoveLines();
    void SetHasBingo(int x, int y) { SetHasBingo(GetInfoTile(x, y)); }
    void SetHasBingo(BingoCardTileInfo& tile);
    // Undaubs a tile (development aid).
    void ClearCardFlags1(BingoCardTileInfo& tile);
    void AddFullSizeBingoPopup(BingoCardPopupType type, const std::string& info);
    void DoDaubedAnim();

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const eng::PointerEventData& e) override;
    void Update() override;
    void OnDestroy() override;

private:
    static int Clamp24(int i) { return i < 0 ? 0 : (i > 24 ? 24 : i); }
    int TileOfNumber(int n) const { return (n >= 0 && n < 75) ? tileOfNumber_[static_cast<size_t>(n)] : -1; }
    void ResetTiles();
    void MarkBingo(BingoCardTileInfo& tile, bool sim);
    void ResetLines();
    void InitPickups(bool showOnLayers);
    void BuildPickupPlacement();
    void CentreDaub();
    void DrawLines(const BingoLineDef& def);
    float GenerateBingoPopup(const BingoPopupQueueItem& item);
    // The device's buzz for a shown popup, scaled by the saved vibration level.
    static void VibrateForBingo();
    void FlyCollectible(BingoCardPickupType kind, int x, int y);
    void SpawnFeedback(const eng::Prefab& prefab, int x, int y);
    // One of the controller's sounds, through its PlaySound (silent under the simulator).
    static void PlayControllerSound(DefRef<AudioPlayerDef> BingoController::*sound);

    static eng::Routine BingoPopupsCR(eng::Ref<BingoCard> card);
    static eng::Routine BringOnCR(eng::Ref<BingoCard> card, float delay);
    static eng::Routine DaubedAnimCR(eng::Ref<eng::GameObject> go);

    std::array<int8_t, 75> tileOfNumber_{};
    // The daubed tiles as bits of the tile index, kept with every daub, so that a win test is a
    // few mask compares (the simulator runs many of them).
    uint32_t daubedMask_ = 0;
    static constexpr uint32_t kAllTiles = (1u << 25) - 1;
    std::vector<eng::Ref<eng::GameObject>> lineObjects_;
    eng::Coroutine popupsRoutine_;
};
