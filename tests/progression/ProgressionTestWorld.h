#pragma once
#include <initializer_list>
#include <string>

#include "bingo/BingoLineDef.h"
#include "foundation/state/GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/UI_Screen_Base.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/engine/Time.h"
#include "platform/io/DateTime.h"
#include "progression/ChallengesDB.h"
#include "progression/CreaturesDB.h"
#include "progression/IngotQuestDB.h"
#include "progression/PictureAlbumDB.h"
#include "progression/UnlocksDB.h"
#include "tests/support/GameRunState.h"
#include "tests/support/StandInScreen.h"

// A fresh game state with the shipped content; databases a test provides go with the run-state reset.
class ProgressionTestWorld : public GameTestWorld {
protected:
    static void RegisterStandInScreens(std::initializer_list<const char*> scenes) {
        for (const char* scene : scenes) RegisterStandInScreen(scene, std::string(scene) + " stand-in");
    }
    // Runs until a press can be taken and no scene is loading.
    void IdleScreens() {
        RunUntil([] { return GlobalUIController::canPressButton && !eng::SceneManager::IsLoading(); }, 120);
        RunFrames(2);
    }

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
