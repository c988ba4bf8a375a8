#pragma once
#include <functional>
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
#include "platform/services/backend/Client.h"
#include "platform/ui/EventSystem.h"
#include "progression/ChallengesDB.h"
#include "progression/CreaturesDB.h"
#include "progression/IngotQuestDB.h"
#include "progression/PictureAlbumDB.h"
#include "progression/UI_StorylinePopup.h"
#include "progression/UnlocksDB.h"
#include "tests/support/GameRunState.h"
#include "tests/support/StandInScreen.h"

// A fresh game state with the shipped content; databases a test provides go with the run-state reset.
class ProgressionTestWorld : public GameTestWorld {
protected:
    // Runs on while busy() holds, closing each story popup that comes up as a player would, then
    // lets the backend calls finish; answers how many popups there were.
    int CloseStoryPopupsWhile(const std::function<bool()>& busy) {
        int popups = 0;
        for (int guard = 0; guard < 20 && busy(); ++guard) {
            RunUntil([&] { return eng::FindObjectOfType<UI_StorylinePopup>() != nullptr || !busy(); }, 900);
            if (auto* popup = eng::FindObjectOfType<UI_StorylinePopup>()) {
                ++popups;
                RunSeconds(1.5f);
                eng::ui::Click(popup->buttonOK->gameObject());
                RunSeconds(0.5f);
            }
        }
        RunUntil([] { return svc::backend::Client::Default().InFlight() == 0; }, 60);
        return popups;
    }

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
