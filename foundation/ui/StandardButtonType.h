#pragma once
#include <array>

#include "foundation/core/KXEnum.h"

// The data-driven buttons of the screen bars. The names are also sent in telemetry.
KX_ENUM(StandardButtonType, (None, -1), (Awards, 0), (Back, 100), (Challenges, 200), (CloseOverlay, 300),
        (Continue_Normal, 400), (Continue_Pay, 401), (Continue_Pay_2Currencies, 402), (Shop, 500), (BingoBox, 600),
        (Leaderboards, 700), (MiniGames, 800), (Play, 900), (Settings, 1000), (Help, 1100), (Currency_Coins, 1200),
        (Currency_Coins_NoPopup, 1201), (Currency_BTokens, 1300), (Currency_BTokens_NoPopup, 1301),
        (Currency_Powerups, 1310), (Currency_Powerups_NoPopup, 1311), (Currency_IslandQuest, 1320),
        (Currency_ForestQuest, 1330), (Currency_CandyQuest, 1331), (Currency_FunFair, 1335),
        (Currency_HighRoller, 1340), (Home, 1400), (Boosts, 1500), (Dummy, 1600), (Offers, 1700), (Badges, 1800))
