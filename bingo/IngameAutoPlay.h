#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bingo/AutoPlaySettingsDef.h"
#include "bingo/TotalAutoPlayResult.h"
#include "economy/PowerupType.h"
#include "platform/engine/GameObject.h"

struct InventoryItemDef;
class BingoLinks;

// The balancing simulator of the game scene. While a run is in progress every visual and audible
// step of the game is skipped; the logic and the tally writes stay the same.
class IngameAutoPlay : public eng::Behaviour, public AutoPlayAuthoredFields {
public:
    using PowerupMode = AutoPlayPowerupMode;

    std::optional<AutoPlayResultSave> comparisonResult;
    std::string totalTimeText;
    std::vector<TotalAutoPlayResult> totalResultsList;
    std::vector<PowerupType> thisRoundPowerups;
    bool stopAfterQuestComplete = false;
    bool isActive = false;
    int numBingoTokensWon_HighRollerCycle = 0;
    int currentPatternIndex = -1;
    // When set, every series draws from a stream of its own, seeded from this and the series' place
    // in the run, so a series plays the same wherever and whenever it is played.
    std::optional<int64_t> runSeed;

    // B minus A, result by result, into comparisonResult; with a source missing or lists of different
    // lengths one error line and comparisonResult as it was.
    void DoComparison();
    void CompareResults() { DoComparison(); }

    // A run of every active choice of every active suite, in order.
    void PlayManyGames();
    // The same, each series ending once its quest is complete.
    void PlayUntilQuestComplete();
    void PlayManyGamesInner();
    // The active settings of the run, in play order.
    std::vector<const AutoPlaySettingsDef*> ActiveSettings() const;
    // One series at its place in the run: its own stream (with runSeed), then PlaySingleGame.
    void PlaySeries(int position, const AutoPlaySettingsDef& settings);
    // The stream seed of the series at a place in a run.
    static int32_t SeriesSeed(int64_t runSeed, int position);

    // One series of numGamesToPlay games of a setting; appends its result.
    void PlaySingleGame(const AutoPlaySettingsDef& settings);
    void SetPowerups(const AutoPlaySettingsDef& settings, TotalAutoPlayResult& result);
    void BuyPowerupStandard(const AutoPlaySettingsDef& settings, TotalAutoPlayResult& result, int amt);
    void BuyPowerupPremium(const AutoPlaySettingsDef& settings, TotalAutoPlayResult& result, int amt);
    void PayForGame(const AutoPlaySettingsDef& settings, TotalAutoPlayResult& result);
    void DoChallenges(TotalAutoPlayResult& result);
    // Quest progress and chests after a game; true when the series may stop.
    bool DoAfterRound(const AutoPlaySettingsDef& settings, TotalAutoPlayResult& result);
    // Opens a chest on paper (nothing without awardItems, or for a missing or non-consumable item).
    void AwardItem(const InventoryItemDef* itemDef, TotalAutoPlayResult& result);
    void AwardItem(const std::string& itemId, TotalAutoPlayResult& result);

    BingoLinks* Links();

private:
    // One best-of pick series for BestStandard (premium false) or BestPremium.
    void BuyBest(TotalAutoPlayResult& result, bool premium);
};
