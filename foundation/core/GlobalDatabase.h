#pragma once
#include <optional>
#include <string>
#include <vector>

#include "bingo/BingoLineDef.h"
#include "bingo/CardsLayout.h"
#include "bingo/GameplayMode.h"
#include "foundation/core/CalendarSpecialDate.h"
#include "foundation/core/DBBase.h"
#include "foundation/core/KXAutoBuildBase.h"
#include "platform/io/MathRecords.h"
#include "progression/IngotQuestSceneDef.h"

// The game's global definition asset. Pictures, sounds, the mixer, story popups, shop and
// inventory items and the overlay items of the menus are referenced by their asset names.
class GlobalDatabase : public DBBase<GlobalDatabase> {
public:
    static constexpr const char* kTypeName = "GlobalDatabase";

    // The story popup (by name) that explains each game mode, stored as two parallel lists.
    struct GameplayMode_StorylineNode_Dictionary {
        std::vector<GameplayMode> keys;
        std::vector<std::string> values;
        RECORD(GameplayMode_StorylineNode_Dictionary, keys, values)
        // The node name for the mode; none when the mode has no entry.
        const std::string* Find(GameplayMode mode) const;
    };

    std::vector<CalendarSpecialDate> specialDates;
    std::vector<std::string> replacementAvatars;  // texture names
    std::optional<KXAutoBuildBase> buildBase_Android;
    std::optional<KXAutoBuildBase> buildBase_iOS;
    std::vector<std::string> creditsDefs;      // credits item names
    std::vector<std::string> roadmapDefs;      // roadmap item names
    std::vector<std::string> releaseDefs;      // release-history asset names
    std::vector<std::string> newGameFeatures;  // new-feature notice asset names
    std::vector<std::string> gameEventFileNamesToUpload;
    GameplayMode_StorylineNode_Dictionary gameplayModeInfo;
    std::vector<IngotQuestSceneDef> metaQuestSceneDefs;
    std::string defaultDauber;  // shop item ids
    std::string defaultBingoAnim;
    std::string defaultAvatar;
    std::string defaultHat;
    std::string firstTimeAlbum;  // inventory item id
    int initialCoins = 0;
    int initialBingoTokens = 0;
    int initialPowerups = 0;
    int initialHighRollerTokens = 0;
    int initialFunFairTokens = 0;
    std::string audioMixer;                 // mixer name
    std::vector<std::string> rateAppItems;  // rate-the-app item names
    std::vector<BingoLineDef> bingoLines;
    std::vector<eng::Color> ballColors;
    eng::Color unusedBallColorInCalledNumbersCard = eng::Color::white();
    std::vector<CardsLayout> cardLayouts;

    RECORD(GlobalDatabase, specialDates, replacementAvatars, buildBase_Android, buildBase_iOS, creditsDefs, roadmapDefs,
           releaseDefs, newGameFeatures, gameEventFileNamesToUpload, gameplayModeInfo, metaQuestSceneDefs,
           defaultDauber, defaultBingoAnim, defaultAvatar, defaultHat, firstTimeAlbum, initialCoins, initialBingoTokens,
           initialPowerups, initialHighRollerTokens, initialFunFairTokens, audioMixer, rateAppItems, bingoLines,
           ballColors, unusedBallColorInCalledNumbersCard, cardLayouts)

    // The layout at the index. The index comes from the save file, so one outside the list logs
    // an error and answers a single card rather than reading past the list.
    const CardsLayout& GetCardsLayout(int index) const;
    // The placeholder avatar (texture name) for a player id; "" when there are none.
    std::string GetAvatarFromId(const std::string& playerId) const;
    // Every contiguous line is drawn as one stroke from its first to its last cell.
    void SetDrawnLinesStandard();

    // Drops, with one log line each, the lines no card can test (no cells, more cells than a
    // card keeps, cells off the card).
    void RemoveUnplayableLines();

    // Lines are checked and the strokes of the contiguous ones built once the asset is read.
    void OnAfterRead() {
        RemoveUnplayableLines();
        SetDrawnLinesStandard();
    }
};
