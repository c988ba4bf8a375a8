#pragma once
#include <string>

#include "bingo/BingoLineDef.h"
#include "foundation/state/GameVars.h"
#include "platform/engine/Time.h"
#include "platform/io/DateTime.h"
#include "progression/ChallengesDB.h"
#include "progression/CreaturesDB.h"
#include "progression/IngotQuestDB.h"
#include "progression/PictureAlbumDB.h"
#include "progression/UnlocksDB.h"
#include "tests/support/GameRunState.h"

// A fresh game state with the shipped content; databases a test provides go with the run-state reset.
class ProgressionTestWorld : public GameTestWorld {
protected:
    // The server clock reads t now and runs on from there.
    static void SetServerNow(eng::DateTime t) {
        GameVars::lastDownloadedServerDateTime = t;
        GameVars::hasDownloadedServerDateTime = true;
        GameVars::appTimeWhenLastDownloaded = eng::Time::unscaledTime();
    }

    static inline const eng::DateTime kServerNow{2026, 6, 1, 12, 0, 0, eng::DateTimeKind::Utc};

    // An ingot pattern whose first `tiles` cells are set.
    static BingoLineDef IngotPattern(const std::string& id, const std::string& name, int tiles) {
        BingoLineDef p;
        p.type = BingoLineDef::Type::Patterns;
        p.id = id;
        p.displayName = name;
        p.tickArraySaved.fill(false);
        for (int i = 0; i < tiles; ++i) p.tickArraySaved[static_cast<size_t>(i)] = true;
        return p;
    }
};
