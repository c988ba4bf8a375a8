/*
 * Runs one 5 by 5 bingo card: it deals numbers and pick-ups, daubs tiles, finds wins and drives
 * the card's layers, popups and shake. A tile's index is column + 5 * row, and daubedMask_ holds
 * one bit per index beside the tile's own isDaubed flag. CardClicked daubs a tile and collects
 * what it holds; CheckForNewLines must follow for lines, full house and pattern to be scored into
 * BingoGameResultTally. The full set-up also fills the layers and starts coroutines, while the
 * simulator's set-up deals the same state and leaves the visuals out.
 */
#include "bingo/BingoCard.h"

#include <algorithm>
#include <cmath>

#include "bingo/BingoCardScroller.h"
#include "bingo/BingoCollectible.h"
#include "bingo/BingoController.h"
#include "bingo/BingoGameResultTally.h"
#include "bingo/BingoGameplaySettings.h"
#include "bingo/BingoLinks.h"
#include "bingo/BingoNumBingos.h"
#include "bingo/BingoPopup.h"
#include "bingo/BingoPotController.h"
#include "bingo/BingoRackController.h"
#include "bingo/GameModeBase.h"
#include "economy/BoostersSys.h"
#include "economy/ShopItemSys.h"
#include "foundation/audio/AudioSys.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/ExtensionMethods.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/core/KXRandom.h"
#include "foundation/core/KXUtils.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Log.h"
#include "platform/services/device/Device.h"
#include "platform/engine/Time.h"
#include "progression/GameEventSys.h"
#include "progression/IngotQuestDB.h"

namespace {

const std::vector<BingoLineDef>& LineDefs() {
    // Static, so the reference handed out stays valid when there is no database; the card then
    // simply has no lines to test.
    static const std::vector<BingoLineDef> kNone;
    const GlobalDatabase* db = GlobalDatabase::Get();
    return db ? db->bingoLines : kNone;
}

// The game's hidden pattern; none outside the ingot mode's list (no quest drawn is -1).
const BingoLineDef* Pattern(int index) {
    const IngotQuestDB* db = IngotQuestDB::Get();
    return db ? db->GetPattern(index) : nullptr;
}

// The rules' line flags; a mode without rules plays the base rules (normal lines).
bool UsesNormalLines(GameModeBase* rules) { return !rules || rules->UseNormalLines(); }
bool UsesFullHouseOnly(GameModeBase* rules) { return rules && rules->UseFullHouseOnly(); }

}  // namespace

// Takes a pointer to the sound's member, so callers can name a sound without first checking that a
// controller exists; without one, nothing plays.
void BingoCard::PlayControllerSound(DefRef<AudioPlayerDef> BingoController::*sound) {
    if (BingoController* c = BingoController::Inst()) c->PlaySound((c->*sound).Get());
}

// ---------------------------------------------------------------- set-up

void BingoCard::InitFromController(bool showBingoTitle, float /*layoutScale*/, int index, bool dauberUseFullCard,
                                   int pattern) {
    cardIndex = index;
    // Under the simulator just the index is taken here; InitFromController_AutoPlay deals the
    // card.
    if (BingoLinks::IsAutoPlaying()) return;

    InitShake();
    if (titleGO) titleGO->SetActive(showBingoTitle);
    // Comes before ResetLines, which stores pointers to the tiles, and before the number layer is
    // filled from their numberIndex.
    ResetTiles();

    popupsQueue.clear();
    // A card can be set up again for another game. The earlier loop has to end first, or two loops
    // would take popups from the same queue.
    if (popupsRoutine_.IsRunning()) CoroutineManager::Inst()->StopCoroutine(popupsRoutine_);
    popupsRoutine_ = CoroutineManager::Inst()->StartCoroutine(BingoPopupsCR(this));

    patternIndex = pattern;
    // Makes room for the layers before the first Getlayer call. Later methods take a card with
    // fewer than kNumLayers layers as one without visuals and skip their drawing.
    if (cardLayers.size() < kNumLayers) cardLayers.resize(kNumLayers);
    for (CardLayer l : {CardLayer::Pickups, CardLayer::DownloadedPickups, CardLayer::Numbers})
        Getlayer(l).InitFromController();

    BingoCardLayer& daubs = Getlayer(CardLayer::Daubs);
    daubs.InitFromController();
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) {
            const int i = c + 5 * r;
            // With a full-card dauber each tile shows its own fifth of one large picture: column
            // 2, row 1 takes 0.4 to 0.6 across and 0.2 to 0.4 up. Otherwise every tile shows the
            // whole picture.
            if (dauberUseFullCard)
                daubs.SetIndividualTileUV(i, eng::Vector2{c / 5.0f, r / 5.0f},
                                          eng::Vector2{(c + 1) / 5.0f, (r + 1) / 5.0f});
            else
                daubs.SetIndividualTileUV(i, eng::Vector2{0, 0}, eng::Vector2{1, 1});
            daubs.SetIndividualTileVisible(i, false);
        }

    if (BingoGameplaySettings::UseLinePatterns()) {
        BingoCardLayer& patterns = Getlayer(CardLayer::Patterns);
        patterns.InitFromController();
        const BingoLineDef* def = Pattern(patternIndex);
        for (int i = 0; i < 25; ++i) {
            // The left half of the picture marks a pattern tile still to be daubed; CardClicked
            // switches it to the right half.
            patterns.SetIndividualTileUV(i, eng::Vector2{0, 0}, eng::Vector2{0.5f, 1});
            patterns.SetIndividualTileVisible(i, def && def->GetPatternTile(i % 5, i / 5));
        }
    }

    patternHasBeenMatched = false;
    fullHouseHasBeenMatched = false;
    useOffByOnes = false;
    // The hints mark the last open tile of a line, so full house mode leaves them off and
    // CheckForNewLines returns before touching that layer.
    if (!BingoGameplaySettings::IsFullHouseMode()) {
        BingoCardLayer& hints = Getlayer(CardLayer::OffByOne);
        hints.InitFromController();
        useOffByOnes = true;
        for (int i = 0; i < 25; ++i) {
            hints.SetIndividualTileUV(i, eng::Vector2{0, 0}, eng::Vector2{1, 1});
            hints.SetIndividualTileVisible(i, false);
        }
    }

    ResetLines();
    BingoCardLayer& numbers = Getlayer(CardLayer::Numbers);
    for (int i = 0; i < 25; ++i) numbers.SetIndividualTileUV(i, cardInfoTiles[static_cast<size_t>(i)].numberIndex);
    InitPickups(true);
    // Has to follow InitPickups, so that a pick-up dealt to the centre is collected, and the
    // filling of the layers, so that the centre's number is hidden and its daub shown on top of
    // the fresh state.
    CentreDaub();

    if (animerBringOn) animerBringOn->EvaluateAtStart();
    // Cards come in one after another, a tenth of a second apart: card 0 at once, card 3 after 0.3
    // seconds.
    CoroutineManager::Inst()->StartCoroutine(BringOnCR(this, static_cast<float>(cardIndex) * 0.1f));
}

// Keeps the order of the full set-up: tiles first, then the lines that point to them, then
// pick-ups, and the free centre daub last.
void BingoCard::InitFromController_AutoPlay(int pattern) {
    patternIndex = pattern;
    ResetTiles();
    ResetLines();
    InitPickups(false);
    CentreDaub();
    patternHasBeenMatched = false;
    fullHouseHasBeenMatched = false;
}

void BingoCard::CentreDaub() {
    // The last argument forces the daub, since the centre number need not have been called. No
    // line test is needed for a single tile here; the bit counts when the next daub is tested.
    if (BoostersSys::IsBoosterTypeActive(BoosterType::CentreDaub)) CardClicked(2, 2, true);
}

void BingoCard::ResetTiles() {
    // Built once per card and reused, because bingoTestLines keeps pointers into cardInfoTiles and
    // a reallocation would leave them dangling. Numbers count from 0, and column c owns 15c to 15c
    // + 14, so column 2 holds 30 to 44.
    if (cardInfoTiles.empty()) {
        for (int c = 0; c < 5; ++c)
            for (int n = 15 * c; n < 15 * c + 15; ++n) usefulColumnNumbers[static_cast<size_t>(c)].push_back(n);
        for (int n = 0; n < 75; ++n) usefulAllNumberIndices.push_back(n);
        cardInfoTiles.reserve(25);
        for (int i = 0; i < 25; ++i) cardInfoTiles.emplace_back(this, i, i);
    }
    for (auto& tile : cardInfoTiles) tile.DoReset();
    // The mask and the number lookup mirror the tiles and must be cleared with them; -1 stands for
    // a number that is not on this card.
    daubedMask_ = 0;
    tileOfNumber_.fill(-1);
    for (int c = 0; c < 5; ++c) {
        auto& column = usefulColumnNumbers[static_cast<size_t>(c)];
        // Shuffling all 15 numbers of the column and taking the first five gives distinct numbers
        // without any retry.
        KXUtils::ShuffleT_Fisher(column);
        for (int r = 0; r < 5; ++r) {
            BingoCardTileInfo& tile = cardInfoTiles[static_cast<size_t>(c + 5 * r)];
            tile.numberIndex = column[static_cast<size_t>(r)];
            // The reverse lookup lets DaubNumberIndex find a called number's tile without
            // searching the card.
            tileOfNumber_[static_cast<size_t>(tile.numberIndex)] = static_cast<int8_t>(tile.index);
        }
    }
}

void BingoCard::ResetLines() {
    const auto& defs = LineDefs();
    // Completion is cleared for every game, while the tests below are rebuilt only when the number
    // of lines differs, as the tiles they point to stay in place.
    completedLines.assign(defs.size(), false);
    if (bingoTestLines.size() == defs.size()) return;
    bingoTestLines.clear();
    for (const auto& def : defs) {
        BingoLineTest test;
        // Lines are checked when the database loads; a longer one is cut to its slots here.
        test.numTiles = std::min(static_cast<int>(def.cells.size()), kMaxLineTiles);
        test.lineType = def.lineType;
        for (int i = 0; i < test.numTiles; ++i) {
            const eng::Vector2Int cell = def.cells[static_cast<size_t>(i)];
            // A cell outside the grid is pulled to the nearest edge, which keeps both the tile
            // lookup and the bit shift in range.
            BingoCardTileInfo& tile = GetInfoTile(std::clamp(cell.x, 0, 4), std::clamp(cell.y, 0, 4));
            test.tiles[static_cast<size_t>(i)] = &tile;
            // A diagonal over tiles 0, 6, 12, 18 and 24 gives 0x1041041. CheckForNewLines can then
            // test the whole line with one AND.
            test.mask |= 1u << tile.index;
        }
        bingoTestLines.push_back(test);
    }
}

// InitPickups calls this only while the list is empty, so the counts are read from the rules once
// and later games just reshuffle the same kinds.
void BingoCard::BuildPickupPlacement() {
    pickupPlacement.assign(25, BingoCardPickupType::None);
    GameModeBase* rules = GameModeBase::GetGameModeObject();
    int tickets = 0, tokens = 0, events = 0;
    if (rules) {
        if (rules->CanAddTicketsToCard()) tickets = std::max(0, rules->GetNumTicketsPerCard());
        tokens = std::max(0, rules->GetNumTokensPerCard());
    }
    // The simulator deals event tokens whether or not an event is running; a real game needs both
    // the mode and the event system to allow them.
    if (BingoLinks::IsAutoPlaying() ||
        (BingoGameplaySettings::CanAddGameEventPickups() && GameEventSys::CanUseGameEventPickups()))
        events = std::max(0, BingoGameplaySettings::GetNumGameEventTokensPerCard());
    if (tickets + tokens + events > 25)
        eng::Log::Error("BingoCard: " + std::to_string(tickets + tokens + events) +
                        " pick-ups per card; only the first 25 are placed");
    size_t slot = 0;
    // The three calls share one slot counter, so their order is also the priority when space runs
    // out. With 20 tickets, 4 tokens and 3 event tokens, only one event token finds a place.
    auto place = [&](int count, BingoCardPickupType kind) {
        for (int i = 0; i < count && slot < pickupPlacement.size(); ++i) pickupPlacement[slot++] = kind;
    };
    place(tickets, BingoCardPickupType::Ticket);
    place(tokens, BingoCardPickupType::Token);
    place(events, BingoCardPickupType::GameEventToken);
}

void BingoCard::InitPickups(bool showOnLayers) {
    if (pickupPlacement.empty()) BuildPickupPlacement();
    // Entry i belongs to tile i, so shuffling the list is what scatters the pick-ups over the
    // card.
    KXUtils::ShuffleT_Fisher(pickupPlacement);
    for (int i = 0; i < 25; ++i) {
        const BingoCardPickupType kind = pickupPlacement[static_cast<size_t>(i)];
        if (kind == BingoCardPickupType::None) continue;
        BingoCardTileInfo& tile = cardInfoTiles[static_cast<size_t>(i)];
        tile.hasPickup = true;
        tile.pickupType = kind;
    }
    // The tile flags above are enough for scoring; the rest is drawing.
    if (!showOnLayers) return;
    BingoCardLayer& pickups = Getlayer(CardLayer::Pickups);
    BingoCardLayer& downloaded = Getlayer(CardLayer::DownloadedPickups);
    for (int i = 0; i < 25; ++i) {
        const BingoCardPickupType kind = pickupPlacement[static_cast<size_t>(i)];
        // Tickets and tokens are pictures on the Pickups layer, chosen by their enum value. Event
        // tokens have a layer of their own, so each tile sets both layers and no picture from the
        // last game remains.
        const bool onAtlas = kind == BingoCardPickupType::Ticket || kind == BingoCardPickupType::Token;
        pickups.SetIndividualTileVisible(i, onAtlas);
        if (onAtlas) pickups.SetIndividualTileUV(i, static_cast<int>(kind));
        downloaded.SetIndividualTileVisible(i, kind == BingoCardPickupType::GameEventToken);
    }
}

void BingoCard::SetLayerMaterial(int layerIndex, std::shared_ptr<eng::Material> material) {
    if (layerIndex < 0 || layerIndex >= static_cast<int>(cardLayers.size())) return;
    cardLayers[static_cast<size_t>(layerIndex)].SetSourceMaterialNoCopy(std::move(material));
}

// ---------------------------------------------------------------- daubing

bool BingoCard::CardClicked(int x, int y, bool alwaysDaub) {
    // The result tells the caller whether to run the line test, not whether a daub happened. It is
    // false for a tile that was daubed before and true for a fresh daub, but also true for a
    // number not yet called.
    BingoCardTileInfo& tile = GetInfoTile(std::clamp(x, 0, 4), std::clamp(y, 0, 4));
    const bool sim = BingoLinks::IsAutoPlaying();
    const bool highRoller = BingoGameplaySettings::IsHighRollerMode();

    // Sounds are silent under the simulator; they are not even looked up there.
    const bool sounds = !sim;
    if (tile.isDaubed) {
        if (sounds && !highRoller) PlayControllerSound(&BingoController::emptyClickSound);
        return false;
    }
    // alwaysDaub skips the call check, which is how the centre booster daubs a number still in the
    // bag.
    if (!alwaysDaub && !HasBallIndexBeenCalled(tile.numberIndex)) {
        if (sounds && !highRoller) PlayControllerSound(&BingoController::emptyClickSound);
        if (!sim) {
            if (BingoLinks* links = BingoLinks::Inst()) SpawnFeedback(links->cardClickedPrefab, tile.x, tile.y);
        }
        return true;
    }

    // The flag and the bit must change together: the line and full house tests read the mask,
    // while the pattern and hint tests read the flag.
    tile.isDaubed = true;
    daubedMask_ |= 1u << tile.index;
    if (!sim) Getlayer(CardLayer::Numbers).SetIndividualTileVisible(tile.index, false);

    // The pick-up stays flagged after it is collected. The early return for a daubed tile is what
    // stops it from being counted twice while the daub stands.
    if (tile.hasPickup) {
        if (!sim) {
            FlyCollectible(tile.pickupType, tile.x, tile.y);
            Getlayer(CardLayer::Pickups).SetIndividualTileVisible(tile.index, false);
            if (BingoLinks* links = BingoLinks::Inst(); links && links->potController)
                links->potController->OpenPot_InGame();
        }
        // Outside the visual block on purpose of the tally: a simulated game has to count the same
        // pick-ups as a played one.
        switch (tile.pickupType) {
            case BingoCardPickupType::Ticket:
                if (sounds && !highRoller) PlayControllerSound(&BingoController::pickupTicketSound);
                BingoGameResultTally::AddTickets(1);
                break;
            case BingoCardPickupType::Token:
                if (sounds) PlayControllerSound(&BingoController::pickupTokenSound);
                BingoGameResultTally::AddTokens(1);
                break;
            case BingoCardPickupType::GameEventToken:
                if (sounds) PlayControllerSound(&BingoController::pickupGameEventTokenSound);
                BingoGameResultTally::AddGameEventTokens(1);
                break;
            default: break;
        }
    }

    if (!sim) {
        Getlayer(CardLayer::Daubs).SetIndividualTileVisible(tile.index, true);
        if (BingoLinks* links = BingoLinks::Inst()) SpawnFeedback(links->cardClickedAndDaubedPrefab, tile.x, tile.y);
    }

    // Scores at once, with no line complete. The bonus is booked under whatever the mode counts,
    // as a bingo with normal lines or line patterns and as a full house with full house rules.
    if (tile.hasInstantBingo) {
        if (!sim) {
            AddFullSizeBingoPopup(BingoCardPopupType::Line, "");
            FlyCollectible(BingoCardPickupType::InstantBingo, tile.x, tile.y);
        }
        MarkBingo(tile, sim);
        if (sounds) PlayControllerSound(&BingoController::instantBingoSound);
        BingoGameResultTally::AddInstantBingo(1);
        GameModeBase* rules = GameModeBase::GetGameModeObject();
        if (UsesNormalLines(rules)) BingoGameResultTally::AddBingos(1);
        if (UsesFullHouseOnly(rules)) BingoGameResultTally::AddFullHouse(1);
        if (BingoGameplaySettings::UseLinePatterns()) BingoGameResultTally::AddBingos(1);
    }

    if (BingoGameplaySettings::UseLinePatterns() && !sim)
        Getlayer(CardLayer::Patterns).SetIndividualTileUV(tile.index, eng::Vector2{0.5f, 0}, eng::Vector2{1, 1});

    if (sounds && !highRoller) {
        BingoController* c = BingoController::Inst();
        if (c) {
            AudioPlayerDef* own = c->dauberOverrideSound.Get();
            // The override plays only when the player has turned it on and the sound exists;
            // otherwise the standard daub sound is used.
            c->PlaySound(GameVars::saveState.settings.useDauberSFX && own ? own : c->daubSound.Get());
        }
    }
    if (!sim) {
        if (BingoController* c = BingoController::Inst()) c->OnNumberIndexDaubed(tile.numberIndex);
    }
    return true;
}

// Turns a hit in world space into a column and row. The box is taken as a square centred on its
// origin with side a: for a = 3.5, a local x of 0.8 gives 5 * 2.55 / 3.5 = 3.64, so column 3. A
// hit on the far edge gives 5, which the clamp brings back to 4.
void BingoCard::TestClick(eng::Vector3 hitPoint) {
    if (!boxCollider) return;
    const eng::Vector3 local = boxCollider->transform()->InverseTransformPoint(hitPoint);
    const float a = boxCollider->size.x;
    // A box without width would divide by zero.
    if (a <= 0) return;
    const int column = std::clamp(static_cast<int>(std::floor(5 * (local.x + a / 2) / a)), 0, 4);
    const int row = std::clamp(static_cast<int>(std::floor(5 * (local.y + a / 2) / a)), 0, 4);
    if (CardClicked(column, row, false)) CheckForNewLines();
}

// Returns true only if this call daubed the tile. CardClicked alone cannot tell, since it also
// returns true for an uncalled number, so the flag is compared before and after.
bool BingoCard::DaubNumberIndex(int numberIndex) {
    const int t = TileOfNumber(numberIndex);
    if (t < 0) return false;
    BingoCardTileInfo& tile = cardInfoTiles[static_cast<size_t>(t)];
    const bool wasDaubed = tile.isDaubed;
    if (!CardClicked(tile.x, tile.y, false)) return false;
    CheckForNewLines();
    return !wasDaubed && tile.isDaubed;
}

// Tries every tile but daubs only called numbers, as alwaysDaub is false. Lines are tested after
// each click, so wins are scored in the order in which the tiles complete them.
void BingoCard::DaubAll() {
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            if (CardClicked(x, y, false)) CheckForNewLines();
}

bool BingoCard::ContainsNumberIndexDaubed(int n) const {
    const int t = TileOfNumber(n);
    return t >= 0 && cardInfoTiles[static_cast<size_t>(t)].isDaubed;
}

// Without links or a rack no number counts as called, which leaves forced daubs as the only ones
// that work.
bool BingoCard::HasBallIndexBeenCalled(int n) const {
    BingoLinks* links = BingoLinks::Inst();
    return links && links->rackController && links->rackController->HasBallIndexBeenCalled(n);
}

// Counts numbers that were called while their tile here stayed open; a forced daub of an uncalled
// number does not enter into it.
int BingoCard::CountMissedNumbers() const {
    int missed = 0;
    for (const auto& tile : cardInfoTiles)
        if (!tile.isDaubed && HasBallIndexBeenCalled(tile.numberIndex)) ++missed;
    return missed;
}

std::vector<int> BingoCard::GetAllNumberIndices() const {
    std::vector<int> numbers;
    for (const auto& tile : cardInfoTiles) numbers.push_back(tile.numberIndex);
    return numbers;
}

// Gives the origin when there are no visuals, and the local point when the number layer has no
// renderer to transform it.
eng::Vector3 BingoCard::GetTileWorldCentre(int x, int y) {
    if (BingoLinks::IsAutoPlaying() || cardLayers.size() < kNumLayers) return {};
    BingoCardLayer& numbers = Getlayer(CardLayer::Numbers);
    const eng::Vector3 local = GetTileLocalCentre(x, y);
    return numbers.meshRenderer ? numbers.meshRenderer->transform()->TransformPoint(local) : local;
}

eng::Vector3 BingoCard::GetTileLocalCentre(int x, int y) {
    if (cardLayers.size() < kNumLayers) return {};
    const eng::Vector2 c = Getlayer(CardLayer::Numbers).GetTileCentrePos(x, y);
    return {c.x, c.y, 0};
}

// ---------------------------------------------------------------- win tests

void BingoCard::CheckForNewLines() {
    // May be run after every click, as each line, the full house and the pattern is latched once
    // found and is not scored again in the same game.
    const bool sim = BingoLinks::IsAutoPlaying();
    GameModeBase* rules = GameModeBase::GetGameModeObject();
    const auto& defs = LineDefs();
    const bool normalLines = UsesNormalLines(rules);

    if (normalLines) {
        // Bounded by both lists, because the same index also picks the definition to draw.
        for (size_t i = 0; i < bingoTestLines.size() && i < defs.size(); ++i) {
            if (completedLines[i]) continue;
            const BingoLineTest& test = bingoTestLines[i];
            // Extra daubs do not matter, missing ones do. For a line over tiles 0 to 4 the mask is
            // 0x1F: daubs of 0x3F pass, while 0x2F leaves 0x0F and fails.
            if ((daubedMask_ & test.mask) != test.mask) continue;
            completedLines[i] = true;
            if (!sim) {
                AddFullSizeBingoPopup(BingoCardPopupType::Line, "");
                FlyCollectible(BingoCardPickupType::InstantBingo, 2, 2);
            }
            // Diagonals and four corners go into a tally of their own as well as into the general
            // bingo count.
            if (test.lineType == BingoLineDef::LineType::Diagonal) BingoGameResultTally::AddDiagonal(1);
            if (test.lineType == BingoLineDef::LineType::FourCorners) BingoGameResultTally::AddFourCorners(1);
            BingoGameResultTally::AddBingos(1);
            // A tile shared by two lines is marked again by the second one, which changes nothing.
            for (int t = 0; t < test.numTiles; ++t) MarkBingo(*test.tiles[static_cast<size_t>(t)], sim);
            if (!sim) DrawLines(defs[i]);
        }
    } else if (UsesFullHouseOnly(rules) && !fullHouseHasBeenMatched) {
        // Reached only when normal lines are off, so the two kinds of win exclude each other here.
        if (daubedMask_ == kAllTiles) {
            fullHouseHasBeenMatched = true;
            if (!sim) {
                AddFullSizeBingoPopup(BingoCardPopupType::FullHouse, "");
                FlyCollectible(BingoCardPickupType::InstantBingo, 2, 2);
            }
            BingoGameResultTally::AddFullHouse(1);
            for (auto& tile : cardInfoTiles) MarkBingo(tile, sim);
        }
    }

    // Independent of the line and full house tests, so a pattern can be won beside either of them.
    if (BingoGameplaySettings::UseLinePatterns() && !patternHasBeenMatched) {
        if (const BingoLineDef* pattern = Pattern(patternIndex)) {
            int matched = 0;
            for (const auto& tile : cardInfoTiles)
                if (tile.isDaubed && pattern->GetPatternTile(tile.x, tile.y)) ++matched;
            // Daubs outside the pattern are not counted. With a pattern of 8 tiles and 12 daubs, 7
            // of them inside it, the pattern stays open until its eighth tile is daubed.
            if (matched == pattern->GetPatternTileCount()) {
                patternHasBeenMatched = true;
                if (!sim) AddFullSizeBingoPopup(BingoCardPopupType::Pattern, pattern->displayName);
                BingoGameResultTally::AddPatterns(1);
            }
        }
    }

    if (!useOffByOnes || cardLayers.size() < kNumLayers) return;
    BingoCardLayer& hints = Getlayer(CardLayer::OffByOne);
    // Hints are worked out afresh each time, so one whose tile has just been daubed goes away.
    for (int i = 0; i < 25; ++i) hints.SetIndividualTileVisible(i, false);
    if (!normalLines) return;
    for (size_t i = 0; i < bingoTestLines.size(); ++i) {
        const BingoLineTest& test = bingoTestLines[i];
        if (completedLines[i] || test.numTiles == 0) continue;
        const BingoCardTileInfo* open = nullptr;
        int undaubed = 0;
        for (int t = 0; t < test.numTiles; ++t)
            if (!test.tiles[static_cast<size_t>(t)]->isDaubed) {
                ++undaubed;
                open = test.tiles[static_cast<size_t>(t)];
            }
        // Only with a count of one is "open" the single tile left; with more it is just the last
        // one found. If tiles 0 to 3 of the first row are daubed, tile 4 lights up. Lines that
        // share a missing tile light it once.
        if (undaubed == 1) hints.SetIndividualTileVisible(open->index, true);
    }
}

void BingoCard::SetHasBingo(BingoCardTileInfo& tile) { MarkBingo(tile, BingoLinks::IsAutoPlaying()); }

// The flag is set in every game; the drawing needs the layers. The pick-up and daub pictures are
// hidden and the number layer is reused for the bingo mark, the entry one past the start of the
// atlas's "extras" list. CardClicked hid that layer's tile on the daub, so it has to be shown
// again.
void BingoCard::MarkBingo(BingoCardTileInfo& tile, bool sim) {
    tile.hasBingo = true;
    if (sim || cardLayers.size() < kNumLayers) return;
    Getlayer(CardLayer::Pickups).SetIndividualTileVisible(tile.index, false);
    Getlayer(CardLayer::Daubs).SetIndividualTileVisible(tile.index, false);
    BingoCardLayer& numbers = Getlayer(CardLayer::Numbers);
    const MaterialPackerAsset* atlas = numbers.packerAsset.Get();
    numbers.SetIndividualTileUV(tile.index, (atlas ? atlas->GetSubListOffset("extras") : 0) + 1);
    numbers.SetIndividualTileVertexColor(tile.index, eng::Color::white());
    numbers.SetIndividualTileVisible(tile.index, true);
}

// Takes a daub back. The bit has to go with the flag, or the line tests would still count the
// tile. completedLines is left alone, so a line already scored is not scored again when the tile
// is daubed anew.
void BingoCard::ClearCardFlags1(BingoCardTileInfo& tile) {
    tile.isDaubed = false;
    daubedMask_ &= ~(1u << tile.index);
    tile.hasBingo = false;
    if (cardLayers.size() < kNumLayers) return;
    Getlayer(CardLayer::Daubs).SetIndividualTileVisible(tile.index, false);
    Getlayer(CardLayer::Numbers).SetIndividualTileVisible(tile.index, true);
}

// ---------------------------------------------------------------- power-up support

void BingoCard::GetRandomPowerupTiles(std::vector<BingoCardTileInfo*>& listToAddTo, int amtPerCard,
                                      bool excludePickups) {
    // Walks one shuffled order of the tiles, with a position that is kept between calls.
    // Successive calls therefore go on to other tiles before any comes round again.
    if (amtPerCard <= 0 || cardInfoTiles.empty()) return;
    if (randomTileOrder.empty()) {
        for (int i = 0; i < 25; ++i) randomTileOrder.push_back(i);
        KXUtils::ShuffleT_Fisher(randomTileOrder);
    }
    int added = 0;
    // At most one full round, so the list gets fewer tiles than asked for when too few qualify,
    // and the loop still ends. From position 23 the walk visits 23, 24, 0 and so on.
    for (int step = 0; step < 25 && added < amtPerCard; ++step) {
        BingoCardTileInfo& tile =
            cardInfoTiles[static_cast<size_t>(randomTileOrder[static_cast<size_t>(nextRandomTileIndex)])];
        nextRandomTileIndex = (nextRandomTileIndex + 1) % 25;
        if (!tile.CanBePowerupDaubed() || (excludePickups && !tile.CanBeGivenNewPickup())) continue;
        // The pointers lead into the card's own tile list, which keeps ownership.
        listToAddTo.push_back(&tile);
        ++added;
    }
}

// Replaces whatever pick-up the tile had. Nothing is tallied yet; that happens when CardClicked
// daubs the tile.
void BingoCard::AddPickupToTile(int tileIndex, BingoCardPickupType pickupType) {
    BingoCardTileInfo& tile = GetInfoTile(tileIndex);
    tile.hasPickup = true;
    tile.pickupType = pickupType;
    if (BingoLinks::IsAutoPlaying() || cardLayers.size() < kNumLayers) return;
    BingoCardLayer& pickups = Getlayer(CardLayer::Pickups);
    pickups.SetIndividualTileUV(tile.index, static_cast<int>(pickupType));
    pickups.SetIndividualTileVisible(tile.index, true);
}

// Kept in a flag apart from hasPickup, so a tile can hold both and pay both. They share one
// picture slot, and the instant bingo's picture takes the place of the other.
void BingoCard::AddInstantBingoToTile(int tileIndex) {
    BingoCardTileInfo& tile = GetInfoTile(tileIndex);
    tile.hasInstantBingo = true;
    if (BingoLinks::IsAutoPlaying() || cardLayers.size() < kNumLayers) return;
    BingoCardLayer& pickups = Getlayer(CardLayer::Pickups);
    pickups.SetIndividualTileUV(tile.index, static_cast<int>(BingoCardPickupType::InstantBingo));
    pickups.SetIndividualTileVisible(tile.index, true);
}

// A shake already running starts over from the beginning.
void BingoCard::DoShake(int /*x*/, int /*y*/) {
    shakeTimer = 0;
    doingShake = true;
}

// Update sets the position outright instead of adding to it, so returning to zero leaves no drift
// behind.
void BingoCard::InitShake() {
    doingShake = false;
    shakeTimer = 0;
    if (innerGO) innerGO->transform()->localPosition = {};
}

void BingoCard::Update() {
    if (!doingShake) return;
    shakeTimer += eng::Time::deltaTime();
    // Ends the shake at the rest position. It also keeps a shakeTimerMax of 0 from reaching the
    // division below.
    if (shakeTimer >= shakeTimerMax) {
        InitShake();
        return;
    }
    // The curve sets how far the card may stray at this moment: a value of 0.5 with a multiplier
    // of 0.2 allows 0.1 to either side, drawn anew for x and y each frame.
    const float a = shakeCurve.Evaluate(shakeTimer / shakeTimerMax) * shakeMultiplier;
    const float x = KXRandom::RandBetweenFloat(-a, a);
    const float y = KXRandom::RandBetweenFloat(-a, a);
    if (innerGO) innerGO->transform()->localPosition = {x, y, 0};
}

// ---------------------------------------------------------------- visuals

void BingoCard::SpawnFeedback(const eng::Prefab& prefab, int x, int y) {
    if (!prefab) return;
    eng::Vector3 at = GetTileWorldCentre(x, y);
    at.z -= 0.3f;
    BingoLinks::GenerateMonoPrefab(prefab, at, transform());
}

// The kind's number is the index into the prefab list. A kind past the end flies nothing, and a
// negative value turns into a huge size_t and is turned away by the same test.
void BingoCard::FlyCollectible(BingoCardPickupType kind, int x, int y) {
    BingoLinks* links = BingoLinks::Inst();
    const size_t k = static_cast<size_t>(kind);
    if (!links || k >= links->collectiblePrefabs.size()) return;
    const eng::Vector3 from = GetTileWorldCentre(x, y);
    eng::GameObject* go = BingoLinks::GenerateMonoPrefab(links->collectiblePrefabs[k], from, nullptr);
    if (auto* collectible = go ? go->GetComponent<BingoCollectible>() : nullptr)
        collectible->InitFromController(from, kind);
}

void BingoCard::DrawLines(const BingoLineDef& def) {
    for (const auto& stroke : def.drawnLines) {
        // A stroke needs two ends; further points are not drawn.
        if (stroke.linePositions.size() < 2) continue;
        eng::GameObject* go = eng::GameObject::Create("Line", transform());
        go->transform()->localPosition = {-1.75f, -1.75f, -0.31f};
        go->transform()->localScale = transform()->localScale;
        auto* line = go->AddComponent<eng::LineRenderer>();
        line->useWorldSpace = false;
        line->startWidth = line->endWidth = 0.2f;
        line->SetPositionCount(2);
        const eng::Matrix4x4 toLocal = transform()->worldToLocalMatrix();
        for (int p = 0; p < 2; ++p) {
            const eng::Vector2Int cell = stroke.linePositions[static_cast<size_t>(p)];
            line->SetPosition(p, toLocal.MultiplyVector(GetTileLocalCentre(cell.x, cell.y)));
        }
        if (bingoLineMaterial) line->SetSharedMaterial(bingoLineMaterial);
        // Remembered so that RemoveLines can take the strokes off the card.
        lineObjects_.push_back(go);
    }
}

void BingoCard::RemoveLines() {
    for (auto& line : lineObjects_)
        if (line) eng::Destroy(line.Get());
    lineObjects_.clear();
}

// Only queues the popup; BingoPopupsCR shows them one at a time, so two lines finished by one daub
// do not cover each other.
void BingoCard::AddFullSizeBingoPopup(BingoCardPopupType type, const std::string& info) {
    eng::Prefab popup;
    BingoLinks* links = BingoLinks::Inst();
    switch (type) {
        case BingoCardPopupType::Line:
            // The line popup is the player's chosen shop animation. With none chosen, or one
            // without an animation, the line still scores but shows no popup.
            if (const ShopItemDef* anim = ShopItemSys::GetSingleSelectedShopItemByType(ShopItemType::BingoAnimation))
                if (!anim->bingoPopupAnimation.empty()) popup = eng::PrefabRegistry::Get(anim->bingoPopupAnimation);
            break;
        case BingoCardPopupType::FullHouse:
            if (links) popup = links->fullHouseBingoPopup;
            break;
        case BingoCardPopupType::Pattern:
            if (links) popup = links->patternsBingoPopupAnim;
            break;
    }
    if (!popup) return;
    popupsQueue.push_back({popup, type, info});
}

void BingoCard::VibrateForBingo() {
    const float level = GameVars::saveState.settings.vibrationLevel;
    // The lowest end of the setting counts as off.
    if (level < 0.05f) return;
    const RemoteSettingsData2& s = RemoteSettings::Settings();
    // The length is worked out in seconds and multiplied by 1000 for the call, so 0.25 becomes
    // 250.
    const float seconds = KXUtils::ScaleTo(s.vibrateTimeMin, s.vibrateTimeMax, 0, 1, level);
    const float amplitude = KXUtils::ScaleTo(static_cast<float>(s.vibrateAmplitudeMin),
                                             static_cast<float>(s.vibrateAmplitudeMax), 0, 1, level);
    // A device that cannot vibrate just says so; the bingo goes on.
    svc::device::Device::Current().Vibrate(static_cast<int64_t>(seconds * 1000), static_cast<int>(amplitude));
}

// Shows one queued popup and returns its life in seconds, which the popup loop may use as its
// pause.
float BingoCard::GenerateBingoPopup(const BingoPopupQueueItem& item) {
    VibrateForBingo();
    BingoController* controller = BingoController::Inst();
    BingoLinks* links = BingoLinks::Inst();
    int shown = 0;
    // The count lives in the controller, so it runs on across cards: the third popup shows "x3"
    // whichever card it is on. Without a controller the text is "x0".
    if (controller) shown = ++controller->numBingoPopupsShown;
    if (links && links->numBingosController) links->numBingosController->SetNumBingos(shown);
    eng::GameObject* go = BingoLinks::GenerateMonoPrefabLocal(item.popup, {0, 0, -0.3f}, transform());
    BingoPopup* popup = go ? go->GetComponent<BingoPopup>() : nullptr;
    const std::string count = "x" + std::to_string(shown);
    switch (item.type) {
        case BingoCardPopupType::Line: return popup ? popup->InitFromController(count, 0, 0) : 0;
        case BingoCardPopupType::FullHouse:
            if (popup) popup->InitFromController(count, 1, 9999999);
            // Used as a pause, this is more than eleven days, so the queue stands still behind the
            // full house popup.
            return 999999;
        case BingoCardPopupType::Pattern: return popup ? popup->InitFromController(item.info, 2, 0) : 0;
    }
    return 0;
}

// Holds a Ref instead of a plain pointer, so the loop can notice after each wait that the card is
// gone and end.
eng::Routine BingoCard::BingoPopupsCR(eng::Ref<BingoCard> card) {
    while (card) {
        if (card->popupsQueue.empty()) {
            co_await eng::EndOfFrame();
            continue;
        }
        // Copied out first, because pop_front destroys the queued item.
        const BingoPopupQueueItem item = card->popupsQueue.front();
        card->popupsQueue.pop_front();
        if (BingoController* controller = BingoController::Inst()) {
            if (AudioPlayerDef* line = controller->lineSound.Get())
                if (AudioSysPlayer* player = line->Play())
                    player->SetPitch(static_cast<float>(controller->numBingoPopupsShown) / 25.0f,
                                     AudioSysPlayerApplySettingMode::ScaleBetweenRange);
        }
        const float life = card->GenerateBingoPopup(item);
        // A negative pause means not set yet. The first popup's life then fills it, and the later
        // popups of this card wait for that same time.
        if (card->bingoPopupsCR_WaitForSeconds < 0) card->bingoPopupsCR_WaitForSeconds = life;
        const float pause = card->bingoPopupsCR_WaitForSeconds;
        co_await eng::WaitForSeconds(pause);
        co_await eng::EndOfFrame();
    }
}

eng::Routine BingoCard::BringOnCR(eng::Ref<BingoCard> card, float delay) {
    if (card && card->innerGO) card->innerGO->SetActive(false);
    co_await eng::WaitForSeconds(delay);
    // The card may have been destroyed during the delay, so it is checked again before use.
    if (!card) co_return;
    if (card->animerBringOn) card->animerBringOn->PlayAnimer();
    if (card->innerGO) card->innerGO->SetActive(true);
}

void BingoCard::DoDaubedAnim() {
    if (daubedAnimGO) CoroutineManager::Inst()->StartCoroutine(DaubedAnimCR(daubedAnimGO));
}

// Swells and shrinks over 15 frames: i climbs from 0 to 7 and falls back to 0, so the scale peaks
// at 1.06 on step 7 and is 1 again on step 14. It counts frames, so its length follows the frame
// rate.
eng::Routine BingoCard::DaubedAnimCR(eng::Ref<eng::GameObject> go) {
    for (int step = 0; step < 15; ++step) {
        if (!go) co_return;
        const int i = step <= 7 ? step : 14 - step;
        const float s = 1 + 0.06f * static_cast<float>(i) / 7;
        go->transform()->localScale = {s, s, s};
        co_await eng::NextFrame();
    }
    if (go) go->transform()->localScale = eng::Vector3::one();
}

void BingoCard::OnPointerDown(const eng::PointerEventData& e) {
    BingoController* controller = BingoController::Inst();
    // The scroller hears of the press first, even if the ray then misses the box and no tile is
    // clicked.
    if (controller && controller->scrollingCards) controller->scrollingCards->CardClicked(cardIndex);
    BingoLinks* links = BingoLinks::Inst();
    eng::Camera* cam = links && links->mainCam ? links->mainCam.Get() : eng::Camera::main();
    if (!cam || !boxCollider) return;
    const eng::Ray ray = cam->ScreenPointToRay({e.position.x, e.position.y, 0});
    if (auto hit = boxCollider->Raycast(ray, 1000)) TestClick(hit->point);
}

// The popup loop runs on the CoroutineManager, not on the card, so it has to be stopped here. The
// manager is checked first, as it may already be gone at shutdown.
void BingoCard::OnDestroy() {
    for (auto& layer : cardLayers) layer.OnDestroy();
    if (popupsRoutine_.IsRunning() && CoroutineManager::instance)
        CoroutineManager::instance->StopCoroutine(popupsRoutine_);
}
